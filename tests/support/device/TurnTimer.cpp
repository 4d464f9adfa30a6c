#include "support/device/TurnTimer.h"

#include "platform/time/ThreadTime.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <system_error>
#include <thread>

namespace dozu {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

} // namespace

std::optional<std::chrono::nanoseconds> TurnTimer::kernelsQueuedTime()
{
    const std::string path = "/proc/self/task/" + std::to_string(gettid()) + "/schedstat";
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::array<char, 96> text{};
    const ssize_t size = read(file, text.data(), text.size());
    close(file);
    // The time on a processor, the time queued for one, and the number of times it ran, in nanoseconds. A kernel that
    // keeps no count shows noughts, though the thread has run.
    const char* const end = text.data() + std::max<ssize_t>(size, 0);
    long long running = 0;
    long long queued = 0;
    const auto [runningEnd, runningError] = std::from_chars(text.data(), end, running);
    if (runningError != std::errc() || running == 0 || runningEnd == end || *runningEnd != ' ')
        return std::nullopt;
    if (std::from_chars(runningEnd + 1, end, queued).ec != std::errc())
        return std::nullopt;
    return std::chrono::nanoseconds(queued);
}

TurnTimer::TurnTimer(QueuedTime queuedTime)
    : m_queuedTime(std::move(queuedTime))
{
}

void TurnTimer::Longest::include(const Longest& other)
{
    wall = std::max(wall, other.wall);
    ownTime = std::max(ownTime, other.ownTime);
    stoodStill = std::max(stoodStill, other.stoodStill);
    waited = std::max(waited, other.waited);
}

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
    const auto queuedBefore = m_queuedTime();
    const auto wallStart = std::chrono::steady_clock::now();
    const auto ownStart = threadTime();
    work();
    const auto ownTime = threadTime() - ownStart;
    const auto wall = std::chrono::steady_clock::now() - wallStart;
    const auto queuedAfter = m_queuedTime();
    // The clocks are read one after the other, so that the time queued may seem to leave less than the work.
    const auto queued = queuedBefore && queuedAfter ? *queuedAfter - *queuedBefore : std::chrono::nanoseconds();
    const auto stoodStill = std::max<std::chrono::nanoseconds>(wall - queued, ownTime);
    m_longest.include({.wall = Milliseconds(wall).count(),
                       .ownTime = Milliseconds(ownTime).count(),
                       .stoodStill = Milliseconds(stoodStill).count(),
                       .waited = Milliseconds(stoodStill - ownTime).count()});
}

} // namespace dozu
