/*
 * Starts the app behind an intro picture, as a chain in which each step begins the next. A timer
 * shows the intro, the end of its fade-in creates the GPU layer, the layer's first context creates
 * the controller, and the controller's "loaded" event fades the intro out. The layer stays hidden
 * until then, and both fades share one animation.
 */
#include "DozudazodUruzezMain.h"

#include "BuildSettings.h"
#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/VantorGame.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/events/Lifetime.h"
#include "platform/gpu/GpuLayer.h"
#include "platform/overlay/Clip.h"

namespace dozu {
namespace {

constexpr double delayBeforeIntro = 2222;
constexpr double introFadeInSeconds = 1;
constexpr double introFadeOutSeconds = 0.3;

double introScale(QSizeF picture)
{
    constexpr double phoneExtra = 0.25;
    constexpr double baseReduction = 0.26;
    const double toWidth = ScreenMetrics::screenHeightOrig / picture.width();
    const double toHeight = ScreenMetrics::screenWidthOrig / picture.height();
    // The larger factor fills the screen and may crop the picture, the smaller one shows all of
    // it. With factors of 2 and 3, an HD screen gets 3, other screens 2 + 0.25 or 2 - 0.26.
    if (ScreenMetrics::isHD)
        return std::max(toWidth, toHeight);
    return std::min(toWidth, toHeight) + (ScreenMetrics::isIPHONE5 ? phoneExtra : -baseReduction);
}

} // namespace

DozudazodUruzezMain::DozudazodUruzezMain(Stage& stage, QUrl backendUrl)
    : AppShell(stage)
    , m_backendUrl(std::move(backendUrl))
{
    stage.setColor(palette::black);
    chooseLanguage(MyAD::languageCode());
    if (MyAD::extContext())
        Device::current().social().initFacebook(settings::facebookAppId);
    m_introTimer.start(delayBeforeIntro, [this] { showIntro(); });
}

DozudazodUruzezMain::~DozudazodUruzezMain()
{
    // The controller goes first, while the children of the stage are still there for its
    // destructor.
    m_ownedController.reset();
    m_stage.removeChildren();
    releaseRetired();
}

void DozudazodUruzezMain::showIntro()
{
    resetDim();
    m_stage.setAspectRatio(AspectRatio::Portrait);

    m_intro = m_stage.add<Clip>("app/intro");
    m_intro->setScale(introScale(m_intro->localBounds().size()) * newScale);
    const QSize screen = m_stage.screen().pixels;
    // Has to follow setScale, as the scaled size decides the margins: a clip 600 wide on a screen
    // of 1,000 starts at 200.
    m_intro->setPosition((screen.width() - m_intro->width()) / 2, (screen.height() - m_intro->height()) / 2);
    // fadeIntro starts from the current alpha, so this makes the intro appear from nothing.
    m_intro->setAlpha(0);
    fadeIntro(1, introFadeInSeconds, [this] { createGpuLayer(); });
}

void DozudazodUruzezMain::createGpuLayer()
{
    m_gpuLayer = GpuLayer::create(m_stage, [] { return std::make_shared<VantorGame>(); });
    m_gpuLayer->setVisible(false);
    m_firstContext = m_gpuLayer->contextCreated.listen([this] { createController(); });
}

void DozudazodUruzezMain::createController()
{
    // Only the first context builds a controller. If the subscription stayed, another context
    // would replace the controller while the app runs.
    m_firstContext.reset();
    resetDim();
    m_ownedController = std::make_unique<DozudazodUruzez>(screenWidthOrig, screenHeightOrig, m_backendUrl);
    m_controller = m_ownedController.get();
    // The listeners use m_controller, so they are added after it is set.
    m_subscriptions += m_controller->listen("loaded", [this] { hideIntro(); });
    m_subscriptions += m_stage.deactivated.listen([this] { m_controller->focusOut(); });
    m_subscriptions += m_stage.activated.listen([this] { m_controller->focusIn(); });
}

void DozudazodUruzezMain::hideIntro()
{
    // The intro dissolves into the app rather than into a black flash.
    m_gpuLayer->setVisible(true);
    // Clears m_intro before the clip is removed, so the member never refers to a removed clip. No
    // fade may start after this, as fadeIntro reads the alpha of m_intro.
    fadeIntro(0, introFadeOutSeconds, [this] { std::exchange(m_intro, nullptr)->removeFromParent(); });
}

void DozudazodUruzezMain::fadeIntro(double to, double seconds, std::function<void()> onFinish)
{
    m_introFade.start({.from = m_intro->alpha(),
                       .to = to,
                       .seconds = seconds,
                       .onChange = [this](double alpha) { m_intro->setAlpha(alpha); },
                       .onFinish = std::move(onFinish)});
}

} // namespace dozu
