#include "platform/events/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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

    void serve()
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isEnded || !tasks.empty(); });
            if (isEnded)
                return;
            auto [task, work] = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            std::function<void()> report = task();
            lock.lock();
            // Once the worker is gone, so may be the UI thread's loop.
            if (!isEnded)
                EventLoop::handOver(std::move(report));
        }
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
    {
        const std::scoped_lock lock(m_queue->mutex);
        m_queue->isEnded = true;
        m_queue->tasks.clear();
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
