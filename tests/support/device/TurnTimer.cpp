#include "support/device/TurnTimer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <time.h>

#include <thread>

namespace dozu {
namespace {

double millisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

bool TurnTimer::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // The condition may come true on another thread, without any event on this one.
    constexpr std::chrono::microseconds pause{100};
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        bool hadEvents = false;
        time([&hadEvents] {
            hadEvents = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        if (!hadEvents)
            std::this_thread::sleep_for(pause);
    }
    return true;
}

void TurnTimer::time(const std::function<void()>& work)
{
    const double wallStart = millisecondsOn(CLOCK_MONOTONIC);
    const double ownStart = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    work();
    m_longest.wall = std::max(m_longest.wall, millisecondsOn(CLOCK_MONOTONIC) - wallStart);
    m_longest.ownTime = std::max(m_longest.ownTime, millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - ownStart);
}

} // namespace dozu
