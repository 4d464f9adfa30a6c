#include "platform/events/EventLoop.h"

#include "platform/events/Completion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <atomic>

namespace dozu {
namespace {

std::atomic<int> outstandingWork = 0;

} // namespace

EventLoop::Work::Work()
{
    ++outstandingWork;
}

EventLoop::Work::Work(const Work&)
    : Work()
{
}

EventLoop::Work::~Work()
{
    --outstandingWork;
}

Subscription EventLoop::post(std::function<void()> task)
{
    Completion<> completion;
    Subscription subscription = completion.await(std::move(task));
    handOver([completion] { completion.complete(); });
    return subscription;
}

void EventLoop::handOver(std::function<void()> task)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [task = std::move(task), work = Work()] { task(); }, Qt::QueuedConnection);
}

bool EventLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // The condition may come true on another thread, without any event on this one.
    constexpr std::chrono::milliseconds pollInterval{2};
    QTimer wakeUp;
    wakeUp.start(pollInterval);

    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
    return outstandingWork == 0;
}

} // namespace dozu
