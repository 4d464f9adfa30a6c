#include "support/app/Solver.h"

#include "games/dozudazodUruzez/keyboard/KeyboardWrapper.h"
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/model/AOptionsObject.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "games/dozudazodUruzez/tools/ToolPanelPortrait.h"

namespace dozu {

namespace {

constexpr double settlingTime = 1000;
constexpr double pauseBetweenKeys = 40;
constexpr double holdingTime = 1800;

QRectF placeOf(QChar key)
{
    using namespace keyLayout;
    if (key == u'<')
        return backspaceKey();
    if (key == u'>')
        return skipKey();
    const auto arrangement = OptionsDialog::theOptionsObject().QWERTZ() ? Arrangement::Qwertz : Arrangement::Qwerty;
    return letterKey(static_cast<int>(letters(arrangement).indexOf(key)));
}

} // namespace

void Solver::tapSquare(QPoint square)
{
    m_app.tap(board().squareOnStage(square).center());
    m_app.advance(settlingTime);
}

void Solver::openKeyboard()
{
    const VirtualKeyboard& keyboard = m_app.controller().myKeyboard();
    if (keyboard.keyboardShown())
        return;
    m_app.tap(*keyboard.gpuSprite()->children().back());
    m_app.advance(settlingTime);
}

void Solver::tapKeys(const QString& keys)
{
    for (const QChar key : keys) {
        m_app.tap(m_app.find<KeyboardWrapper>()->localToGlobal(placeOf(key).center()));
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
