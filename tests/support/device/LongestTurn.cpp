#include "support/device/LongestTurn.h"

#include "platform/events/EventLoop.h"
#include "platform/time/ThreadTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <stdexcept>
#include <thread>

namespace dozu {
namespace {

double millisecondsOf(const std::function<void()>& turn)
{
    const auto start = threadTime();
    turn();
    return std::chrono::duration<double, std::milli>(threadTime() - start).count();
}

} // namespace

double longestTurnUntilSettled(const std::function<void()>& act)
{
    constexpr std::chrono::seconds limit{120};
    constexpr std::chrono::microseconds pause{100};
    const QDeadlineTimer deadline(limit);
    double longest = millisecondsOf(act);
    while (!EventLoop::isSettled()) {
        if (deadline.hasExpired())
            throw std::runtime_error("The event loop does not settle");
        longest = std::max(longest, millisecondsOf([] {
                               QCoreApplication::processEvents();
                               QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                           }));
        std::this_thread::sleep_for(pause);
    }
    return longest;
}

} // namespace dozu
