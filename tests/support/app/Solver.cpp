/*
 * Each touch asks the live board, keyboard or tool panel where its target is and passes that point
 * to the AppDriver. No position is kept between calls, so a touch follows the layout after the
 * device has turned. Tapping a square or the pencil and opening the keyboard then let a second of
 * app time pass; the hint and the holds add no such pause.
 */
#include "support/app/Solver.h"

#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "games/dozudazodUruzez/tools/ToolPanelPortrait.h"
#include "support/app/KeyboardDriver.h"

namespace dozu {

namespace {

constexpr double settlingTime = 1000;
constexpr double pauseBetweenKeys = 40;
constexpr double holdingTime = 1800;

} // namespace

void Solver::tapSquare(QPoint square)
{
    m_app.tap(board().squareOnStage(square).center());
    m_app.advance(settlingTime);
}

void Solver::openKeyboard()
{
    // An open keyboard is left as it is, and no time passes then.
    const KeyboardDriver keys(m_app);
    if (keys.keyboard().keyboardShown())
        return;
    m_app.tap(keys.handle());
    m_app.advance(settlingTime);
}

void Solver::tapKeys(const QString& keys)
{
    const KeyboardDriver keyboard(m_app);
    for (const QChar key : keys) {
        m_app.tap(key == u'<' ? keyboard.backspace() : key == u'>' ? keyboard.skip() : keyboard.key(key));
        m_app.advance(pauseBetweenKeys);
    }
}

void Solver::tapHint()
{
    m_app.tap(hintButton());
}

void Solver::holdHint()
{
    m_app.hold(hintButton(), holdingTime);
}

void Solver::tapPencil()
{
    m_app.tap(pencilButton());
    m_app.advance(settlingTime);
}

void Solver::holdPencil()
{
    m_app.hold(pencilButton(), holdingTime);
}

QPointF Solver::hintButton() const
{
    // Portrait and landscape have tool panels of their own, so the orientation is asked at every
    // call.
    const DozudazodUruzez& game = m_app.controller();
    return AppDriver::centreOf(game.isPortraitInGame() ? *game.myToolsP2()->myBulb()->gpuSprite()
                                                       : *game.myTools()->myBulb()->gpuSprite());
}

QPointF Solver::pencilButton() const
{
    const DozudazodUruzez& game = m_app.controller();
    return AppDriver::centreOf(game.isPortraitInGame() ? *game.myToolsP2()->myPencil()->gpuSprite()
                                                       : *game.myTools()->myPencil()->gpuSprite());
}

} // namespace dozu
