/*
 * Covers both layers with a sand clock while slow work is done, so a turn of the device uncovers
 * nothing. After the first delay init runs, and from then on a repeating timer looks for m_fadeEnd
 * before it calls caller and lets the screen fade.
 */
#include "games/dozudazodUruzez/WaitScreen.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/Image.h"

namespace dozu {
namespace {

constexpr double fadeSeconds = 0.14;
constexpr double delayBeforeBuild = 200;
constexpr double delayBeforeShow = 777;
constexpr double delayBeforeClearing = 1000;

} // namespace

WaitScreen::WaitScreen(const ScreenLayers& layers)
    : m_layers(layers)
{
    const TexturePtr sandClock = AssetsPooler::giveMeTexture("sandClock_mc", "language");
    m_faderSprH->addCentred(std::make_shared<Image>(sandClock), ScreenMetrics::landscapeSize());
    m_faderSprP->addCentred(std::make_shared<Image>(sandClock), ScreenMetrics::portraitSize());
}

void WaitScreen::showWaitScreen(std::function<void()> init, std::function<void()> caller)
{
    m_faderSprH->fadeIn(*m_layers.stageLayer, 1, fadeSeconds);
    m_faderSprP->fadeIn(*m_layers.stagePortrait, 1, fadeSeconds);
    m_buildTimer.start(delayBeforeBuild, [this, init = std::move(init), caller = std::move(caller)] {
        m_fadeEnd = false;
        // The flag is looked at only on each tick: if it is set 900 after the start, the tick at
        // 1554 notices it.
        m_faderTimer.startRepeating(delayBeforeShow, [this, caller] {
            if (!m_fadeEnd)
                return;
            m_faderTimer.start(delayBeforeClearing, [this] { dismiss(); });
            caller();
        });
        init();
    });
}

// Cancels the pending steps but leaves the sand clock up.
void WaitScreen::dropSteps()
{
    m_buildTimer.stop();
    m_faderTimer.stop();
}

void WaitScreen::dismiss()
{
    // Stopped first, so that neither init nor caller runs once the screen is going away.
    dropSteps();
    m_faderSprH->fadeOut(fadeSeconds);
    m_faderSprP->fadeOut(fadeSeconds);
}

void WaitScreen::startFrom(double alpha)
{
    m_faderSprH->setAlpha(alpha);
    m_faderSprP->setAlpha(alpha);
}

} // namespace dozu
