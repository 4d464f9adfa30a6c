#include "support/device/TurnTimer.h"

#include "platform/time/ThreadTime.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <time.h>

#include <thread>

namespace dozu {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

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
    const auto wallStart = std::chrono::steady_clock::now();
    const auto ownStart = threadTime();
    work();
    m_longest.wall = std::max(m_longest.wall, Milliseconds(std::chrono::steady_clock::now() - wallStart).count());
    m_longest.ownTime = std::max(m_longest.ownTime, Milliseconds(threadTime() - ownStart).count());
}

} // namespace dozu
