/*
 * Queues tasks on the application's thread and counts the work still outstanding, so that a caller
 * can turn the loop until it is finished. Each Work object adds one to the counter of its kind for
 * as long as it lives, and the counters are atomic because such objects live on several threads.
 */
#include "platform/events/EventLoop.h"

#include "platform/events/Completion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <array>
#include <atomic>

namespace dozu {
namespace {

using AtExit = EventLoop::Work::AtExit;

/// By `AtExit`.
std::array<std::atomic<int>, 2> outstandingWork{};

std::atomic<int>& outstanding(AtExit atExit)
{
    return outstandingWork.at(static_cast<std::size_t>(atExit));
}

} // namespace

EventLoop::Work::Work()
    : Work(AtExit::Awaited)
{
}

EventLoop::Work::Work(AtExit atExit)
    : m_atExit(atExit)
{
    ++outstanding(m_atExit);
}

EventLoop::Work::Work(const Work& other)
    : Work(other.m_atExit)
{
}

EventLoop::Work& EventLoop::Work::operator=(const Work& other)
{
    // Counted up before down, so that assigning between equal kinds never shows another thread a
    // passing zero.
    ++outstanding(other.m_atExit);
    --outstanding(m_atExit);
    m_atExit = other.m_atExit;
    return *this;
}

EventLoop::Work::~Work()
{
    --outstanding(m_atExit);
}

Subscription EventLoop::post(std::function<void()> task)
{
    Completion<> completion;
    Subscription subscription = completion.await(std::move(task));
    // The queued call refers to the task only weakly through the completion. Resetting the
    // subscription keeps the task from running, but the call still counts as work until the loop
    // has dealt with it.
    handOver([completion] { completion.complete(); });
    return subscription;
}

void EventLoop::handOver(std::function<void()> task)
{
    // The captured Work counts from here until Qt destroys the functor, thus also while the task
    // runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [task = std::move(task), work = Work()] { task(); }, Qt::QueuedConnection);
}

bool EventLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // The condition may come true on another thread, without any event on this one.
    constexpr std::chrono::milliseconds pollInterval{2};
    QTimer wakeUp;
    // Without the timer, the wait below could sleep past both the condition and the deadline.
    wakeUp.start(pollInterval);

    const QDeadlineTimer deadline(limit);
    // The condition is tested before the deadline, so one that already holds gives true even with
    // a limit of zero.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves deferred deletions pending, so they are sent here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool EventLoop::settle(std::chrono::milliseconds limit)
{
    return runUntil(isSettled, limit);
}

bool EventLoop::isSettled()
{
    return outstanding(AtExit::Awaited) == 0 && outstanding(AtExit::Dropped) == 0;
}

bool EventLoop::settleForExit(std::chrono::milliseconds limit)
{
    return runUntil([] { return outstanding(AtExit::Awaited) == 0; }, limit);
}

bool EventLoop::isDroppedWorkUnderWay()
{
    return outstanding(AtExit::Dropped) > 0;
}

} // namespace dozu
