/*
 * Draws a key from two centred pictures, a highlight and a glow, and ties its command to the
 * touch. A possible tap already runs the command and starts the repeat timer; the end of the
 * touch, recognised or failed, stops the timer and fades the glow.
 */
#include "games/dozudazodUruzez/keyboard/CommandKey.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Sounds.h"

namespace dozu {
namespace {

constexpr double firstRepeatDelay = 844;
constexpr double repeatInterval = 282;
// Given to the gesture as its longest duration, so that a long hold does not fail as a tap and end
// the repeats.
constexpr double longestRepeatingHold = 99999;
constexpr double glowFadeSeconds = 0.88;

ImagePtr addCentred(Sprite& key, const TexturePtr& texture)
{
    auto picture = key.add<Image>(texture);
    picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    picture->setAlpha(0);
    return picture;
}

} // namespace

CommandKey::CommandKey(const Options& options, std::function<void()> command)
    : m_options(options)
    , m_command(std::move(command))
    , m_highlight(addCentred(*this, AssetsPooler::giveMeTexture(options.highlight, "basics")))
    , m_glow(addCentred(*this, AssetsPooler::giveMeTexture("tapglow_mc", "language")))
    , m_tap(*m_highlight,
            {.onPossible = [this](QPointF) { press(); },
             .onRecognized = [this](QPointF) { release(); },
             .onFailed = [this] { release(); }},
            options.repeats ? longestRepeatingHold : TapGesture::defaultMaxDuration)
{
    setPosition(options.centre);
    m_glow->setTouchable(false);
}

void CommandKey::press()
{
    Sounds::playClick();
    m_highlight->setAlpha(m_options.heldAlpha);
    // A fade still running from the last release would dim the glow again.
    m_glowFade.stop();
    m_glow->setAlpha(1);
    runAndRepeatAfter(firstRepeatDelay);
}

void CommandKey::runAndRepeatAfter(double milliseconds)
{
    // Started before the command, so that a release caused by the command can still stop it. A
    // held key runs at 0, 844, 1126 and 1408 ms.
    if (m_options.repeats)
        m_repeatTimer.start(milliseconds, [this] { runAndRepeatAfter(repeatInterval); });
    m_command();
}

void CommandKey::release()
{
    m_repeatTimer.stop();
    m_highlight->setAlpha(0);
    m_glowFade.start({.from = m_glow->alpha(), .to = 0, .seconds = glowFadeSeconds, .onChange = [this](double alpha) {
                          m_glow->setAlpha(alpha);
                      }});
}

} // namespace dozu
