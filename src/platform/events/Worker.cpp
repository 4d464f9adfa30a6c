#include "platform/events/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace dozu {

/// Shared with the thread, which may outlive the worker.
struct Worker::Queue {
    explicit Queue(AtExit atExit)
        : atExit(atExit)
    {
    }

    const AtExit atExit;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<Task, EventLoop::Work>> tasks;
    bool isEnded = false;
    std::thread thread;

    /// The lock is held only to move tasks in and out, never while one runs or is destroyed: its captures, such as
    /// a reply of megabytes, may take long to free, and the UI thread waits for the lock to give the next task.
    void serve()
    {
        while (std::optional<std::pair<Task, EventLoop::Work>> next = take()) {
            std::function<void()> report = std::exchange(next->first, {})();
            hand(report);
        }
    }

    /// The next task, or none once the worker has ended.
    std::optional<std::pair<Task, EventLoop::Work>> take()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return isEnded || !tasks.empty(); });
        if (isEnded)
            return std::nullopt;
        std::optional next(std::move(tasks.front()));
        tasks.pop_front();
        return next;
    }

    /// Once the worker is gone, so may be the UI thread's loop: the report then stays with the caller, who frees it
    /// outside the lock.
    void hand(std::function<void()>& report)
    {
        const std::scoped_lock lock(mutex);
        if (!isEnded)
            EventLoop::handOver(std::move(report));
    }
};

Worker::Worker(AtExit atExit)
    : m_queue(std::make_shared<Queue>(atExit))
{
    m_queue->thread = std::thread([queue = m_queue] { queue->serve(); });
    if (atExit == AtExit::Dropped)
        m_queue->thread.detach();
}

Worker::~Worker()
{
    std::deque<std::pair<Task, EventLoop::Work>> dropped;
    {
        const std::scoped_lock lock(m_queue->mutex);
        m_queue->isEnded = true;
        dropped.swap(m_queue->tasks);
    }
    m_queue->changed.notify_all();
    if (m_queue->thread.joinable())
        m_queue->thread.join();
}

void Worker::start(Task task)
{
    {
        const std::scoped_lock lock(m_queue->mutex);
        m_queue->tasks.emplace_back(std::move(task), EventLoop::Work(m_queue->atExit));
    }
    m_queue->changed.notify_one();
}

} // namespace dozu
