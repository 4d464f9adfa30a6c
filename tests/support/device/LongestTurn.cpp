#include "support/device/LongestTurn.h"

#include "platform/events/EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <ctime>
#include <stdexcept>

namespace dozu {
namespace {

double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

double longestTurnUntilSettled()
{
    // Work on other threads ends without an event on this one.
    constexpr int pollMilliseconds = 2;
    constexpr int patienceMilliseconds = 120'000;
    QTimer wakeUp;
    wakeUp.start(pollMilliseconds);
    const QDeadlineTimer deadline(patienceMilliseconds);
    double longest = 0;
    while (!EventLoop::isSettled()) {
        if (deadline.hasExpired())
            throw std::runtime_error("The event loop does not settle");
        const double before = threadMilliseconds();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        longest = std::max(longest, threadMilliseconds() - before);
    }
    return longest;
}

} // namespace dozu
