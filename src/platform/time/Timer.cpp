/*
 * Turns a delay into a due moment on the scheduler's ticks and holds the subscription that keeps
 * the alarm alive.
 */
#include "platform/time/Timer.h"

#include "platform/time/Scheduler.h"

#include <algorithm>

namespace dozu {

void Timer::start(double milliseconds, std::function<void()> callback)
{
    Scheduler& scheduler = Scheduler::instance();
    m_pending = scheduler.schedule(scheduler.ticks() + std::max(0.0, milliseconds), std::move(callback));
}

void Timer::startRepeating(double milliseconds, std::function<void()> callback)
{
    constexpr double shortestInterval = 1;
    // An interval of zero would be divided by in `Scheduler::ring` and would fall due again
    // without end.
    const double interval = std::max(shortestInterval, milliseconds);
    Scheduler& scheduler = Scheduler::instance();
    m_pending = scheduler.schedule(scheduler.ticks() + interval, std::move(callback), interval);
}

} // namespace dozu
