/*
 * Shows one reusable menu over a dimmer and takes it down again. show() fills the menu, adds it to
 * the game and slides it up from below the screen; hide() slides it back, and only the end of that
 * slide detaches it. The menu's parent is thus the state that isOnScreen() reads.
 */
#include "games/dozudazodUruzez/dropin/DropinHost.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/shell/AppShell.h"

namespace dozu {
namespace {

constexpr double dimmerAlpha = 0.7;
constexpr double dimSeconds = 0.3;
constexpr double slideSeconds = 0.5;
constexpr double portraitOvershoot = 10;

} // namespace

DropinHost::DropinHost(DozudazodUruzez& controller, std::function<void()> onTakenDown)
    : m_controller(controller)
    , m_onTakenDown(std::move(onTakenDown))
    , m_dropinMenu(std::make_shared<DropinMenu>(controller))
    , m_dimmerTap(*m_dimmer, {.onRecognized = [this](QPointF) { hide(); }})
{
}

void DropinHost::show(EventDispatcher& dispatcher, const DropinRow& bottomText,
                      const std::vector<DropinRow>& otherOptions, const std::optional<DropinRow>& titleText)
{
    m_dimmer->fadeIn(m_controller.game(), dimmerAlpha, dimSeconds);
    // The rows must exist before the width and height are read below. On a screen 1024 high, a
    // sheet of 300 starts at 1024 and comes to rest at 724.
    m_dropinMenu->create(bottomText, otherOptions, dispatcher, titleText);
    m_controller.game().addChild(m_dropinMenu);

    const QSizeF screen = AppShell::presentSize();
    m_dropinMenu->setPosition((screen.width() - m_dropinMenu->width()) / 2, screen.height());
    slideTo(screen.height() - m_dropinMenu->height(), {});
    AppShell::lockPresentOrientation();
    m_dropinMenu->setTouchable(true);
}

void DropinHost::hide()
{
    if (!isOnScreen())
        return;
    m_dropinMenu->setTouchable(false);
    m_dimmer->fadeOut(slideSeconds);
    const double endLine = AppShell::presentSize().height() + (m_controller.isPortraitInGame() ? portraitOvershoot : 0);
    slideTo(endLine, [this] { disposeDropInMenu(); });
}

void DropinHost::slideTo(double y, std::function<void()> onFinish)
{
    // Starting from where the sheet stands lets hide() interrupt the slide-in without a jump.
    m_slide.start({.from = m_dropinMenu->y(),
                   .to = y,
                   .seconds = slideSeconds,
                   .easing = Easing::StrongOut,
                   .onChange = [this](double value) { m_dropinMenu->setY(value); },
                   .onFinish = std::move(onFinish)});
}

// The callback comes last, when isOnScreen() is already false and the rows are gone.
void DropinHost::disposeDropInMenu()
{
    m_dimmer->removeAtOnce();
    m_dropinMenu->removeFromParent();
    m_dropinMenu->close();
    m_onTakenDown();
}

} // namespace dozu
