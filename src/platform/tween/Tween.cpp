/*
 * Animates a number by recomputing it in the tween phase of each frame from the time since the
 * start, so that late frames do not stretch the motion. Each start makes a new `Run`, shared with
 * its frame step; the run's frame subscription decides whether the tween is playing.
 */
#include "platform/tween/Tween.h"

#include "platform/time/Frames.h"
#include "platform/time/Scheduler.h"

#include <cmath>

namespace dozu {
namespace {

constexpr double millisecondsPerSecond = 1000;

// Halfway, at 0.5, `RegularOut` gives 0.75, `StrongOut` 0.96875 and `StrongIn` 0.03125.
double eased(Easing easing, double progress)
{
    switch (easing) {
    case Easing::RegularOut:
        return 1 - std::pow(1 - progress, 2);
    case Easing::StrongOut:
        return 1 - std::pow(1 - progress, 5);
    case Easing::StrongIn:
        return std::pow(progress, 5);
    case Easing::Linear:
        break;
    }
    return progress;
}

} // namespace

/// One motion. It is shared with the frame step, which may outlive the tween by the rest of a callback.
struct Tween::Run {
    double from = 0;
    double to = 0;
    double value = 0;
    double startTicks = 0;
    double elapsedSeconds = 0;
    Subscription frames;

    void step(const Motion& motion)
    {
        const double elapsed = Scheduler::instance().ticks() - startTicks;
        const bool isRunning = elapsed + Scheduler::tolerance < motion.seconds * millisecondsPerSecond;
        elapsedSeconds = isRunning ? elapsed / millisecondsPerSecond : motion.seconds;
        // Linear from 0 to 10 over 2 seconds, 500 ms in: progress is 0.25 and the value 2.5. A
        // motion of zero seconds never counts as running, so it is not divided by.
        value = isRunning ? from + (to - from) * eased(motion.easing, elapsedSeconds / motion.seconds) : to;
        if (motion.onChange)
            motion.onChange(value);
        // `onChange` may have stopped or restarted the tween, and then this motion must not
        // finish.
        if (isRunning || !frames.isActive())
            return;
        // Ended before `onFinish`, so that the handler finds the tween idle and can start it
        // again.
        frames.reset();
        if (motion.onFinish)
            motion.onFinish();
    }
};

Tween::Tween()
    : m_run(std::make_shared<Run>())
{
}

Tween::~Tween()
{
    stop();
}

void Tween::start(Motion motion)
{
    stop();
    // A fresh run leaves an old step that is still in its callback with its own, ended
    // subscription.
    m_run = std::make_shared<Run>(
        Run{.from = motion.from, .to = motion.to, .value = motion.from, .startTicks = Scheduler::instance().ticks()});
    const auto shared = std::make_shared<const Motion>(std::move(motion));
    m_run->frames = Frames::onEvery([run = m_run, shared] { run->step(*shared); }, Frames::Phase::Tweens);
    // Called through the local `shared`, since the handler may destroy the tween.
    if (shared->onChange)
        shared->onChange(shared->from);
}

void Tween::stop()
{
    m_run->frames.reset();
}

bool Tween::isPlaying() const
{
    return m_run->frames.isActive();
}

double Tween::value() const
{
    return m_run->value;
}

double Tween::elapsedSeconds() const
{
    return m_run->elapsedSeconds;
}

double Tween::from() const
{
    return m_run->from;
}

double Tween::to() const
{
    return m_run->to;
}

void Tween::setFrom(double from)
{
    // The value follows at the next step, which computes it anew from both ends.
    m_run->from = from;
}

void Tween::setTo(double to)
{
    m_run->to = to;
}

} // namespace dozu
