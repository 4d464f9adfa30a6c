#include "platform/time/Frames.h"

#include "platform/events/Lifetime.h"
#include "platform/events/Signal.h"
#include "platform/time/Scheduler.h"

#include <array>
#include <cmath>

namespace dozu {
namespace {

constexpr double frameMilliseconds = 1000.0 / Frames::perSecond;

/// A late clock makes up for this many frames at most, so that slow steps cannot starve the drawing.
constexpr int mostFramesAtOnce = 5;
/// The processor time that a frame gives to destroying what was retired.
constexpr std::chrono::milliseconds releasingTimePerFrame{10};

std::array<Signal<>, 3> phases;

Signal<>& signalOf(Frames::Phase phase)
{
    return phases.at(static_cast<std::size_t>(phase));
}

double currentFrame()
{
    return std::floor((Scheduler::instance().ticks() + Scheduler::tolerance) / frameMilliseconds);
}

void runFramesFrom(double firstFrame)
{
    // Booked before the work, so that the time which the work takes counts as lateness.
    if (std::ranges::any_of(phases, &Signal<>::hasListeners))
        Frames::request();

    const int count = static_cast<int>(std::clamp<double>(currentFrame() - firstFrame + 1, 1, mostFramesAtOnce));
    for (int frame = 0; frame < count; ++frame) {
        signalOf(Frames::Phase::Tweens).raise();
        signalOf(Frames::Phase::Steps).raise();
    }
    signalOf(Frames::Phase::Drawing).raise();
    releaseSomeRetired(releasingTimePerFrame);
}

} // namespace

Subscription Frames::onEvery(std::function<void()> step, Phase phase)
{
    request();
    return signalOf(phase).listen(std::move(step));
}

void Frames::request()
{
    static Subscription nextFrame;
    if (nextFrame.isActive())
        return;
    const double frame = currentFrame() + 1;
    nextFrame = Scheduler::instance().schedule(frame * frameMilliseconds, [frame] { runFramesFrom(frame); });
}

} // namespace dozu
