/*
 * Passes turns of the stage and new GPU contexts on to the screen. Resizing and turning share one
 * handler, which compares with the last orientation, so a turn reported by both signals is laid
 * out once. A new context hides the game until a timer has had the board redrawn.
 */
#include "games/dozudazodUruzez/ApplicationEvents.h"

#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "platform/gpu/GpuLayer.h"

namespace dozu {
namespace {

/// The game is hidden before the other listeners draw their textures anew.
constexpr int contextPriority = 12;
constexpr double redrawDelay = 15;

} // namespace

ApplicationEvents::ApplicationEvents(DozudazodUruzez& controller, GameScreen& screen, const ScreenLayers& layers)
    : m_controller(controller)
    , m_screen(screen)
    , m_layers(layers)
    , m_isPortraitViewOld(AppShell::myStage().isPortrait())
{
    m_layers.show(m_isPortraitViewOld);
    Stage& stage = AppShell::myStage();
    m_subscriptions += stage.resized.listen([this] { onOrientationChanging(); });
    m_subscriptions += stage.orientationChanged.listen([this] { onOrientationChanging(); });
    m_subscriptions += AppShell::mVantor().contextCreated.listen([this] { contextCreate(); }, contextPriority);
}

void ApplicationEvents::onOrientationChanging()
{
    const Stage& stage = AppShell::myStage();
    if (stage.isPortrait() == m_isPortraitViewOld)
        return;
    // Stored before the layout, so a stage signal raised on the way would find nothing new.
    m_isPortraitViewOld = stage.isPortrait();
    AppShell::resetDim();
    m_layers.show(stage.isPortrait());
    m_screen.layOut(stage.orientation());
}

void ApplicationEvents::contextCreate()
{
    if (!m_screen.isBuilt())
        return;
    m_controller.game().setVisible(false);
    m_redrawTimer.start(redrawDelay, [this] { redrawBoard(); });
}

void ApplicationEvents::redrawBoard()
{
    // The screen may have gone while the timer ran, so it is asked again; the game is shown either
    // way.
    if (m_screen.isBuilt())
        SearchTable::contextCreate();
    m_controller.game().setVisible(true);
}

} // namespace dozu
