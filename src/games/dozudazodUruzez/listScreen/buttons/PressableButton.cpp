/*
 * Turns the phases of a tap gesture into the button's look, sound and event. A failed gesture
 * releases the button at once, while a recognized one leaves the release to a timer.
 */
#include "games/dozudazodUruzez/listScreen/buttons/PressableButton.h"

#include "games/dozudazodUruzez/assets/Sounds.h"

namespace dozu {

PressableButton::PressableButton(Report report)
    : m_report(report)
    , m_tap(*gpuSprite(), {.onPossible = [this](QPointF) { press(); },
                           .onRecognized = [this](QPointF) { tap(); },
                           .onFailed = [this] { release(); }})
{
}

void PressableButton::press()
{
    // The flag is set and its old value tested in one step, so a finger that returns before the
    // release does not click again.
    if (!std::exchange(m_isPressed, true))
        Sounds::playButton();
    showPressed(true);
}

void PressableButton::release()
{
    m_isPressed = false;
    showPressed(false);
}

void PressableButton::tap()
{
    constexpr double releaseDelay = 80;
    m_releaseTimer.start(releaseDelay, [this] {
        // Released first, so that listeners of a late report find the button lit again.
        release();
        if (m_report == Report::AfterRelease)
            dispatchEvent(interaction);
    });
    if (m_report == Report::AtOnce)
        dispatchEvent(interaction);
}

} // namespace dozu
