#include "platform/events/Worker.h"

#include <QThreadPool>

namespace dozu {

class Worker::Impl {
public:
    Impl() { m_pool.setMaxThreadCount(1); }

    ~Impl()
    {
        m_pool.clear();
        m_pool.waitForDone();
    }

    void start(std::function<void()> task)
    {
        m_pool.start([task = std::move(task), work = EventLoop::Work()] { task(); });
    }

private:
    QThreadPool m_pool;
};

Worker::Worker()
    : m_impl(std::make_unique<Impl>())
{
}

Worker::~Worker() = default;

void Worker::start(std::function<void()> task)
{
    m_impl->start(std::move(task));
}

} // namespace dozu
