#pragma once

#include "platform/events/Completion.h"
#include "platform/events/EventLoop.h"

#include <functional>
#include <memory>

namespace dozu {

/// Runs jobs one after another on a thread of its own, so that long ones keep the UI thread free. Each result is
/// reported on the UI thread in a later turn, in the order of the jobs, and never once its subscription is gone.
/// `EventLoop::settle` waits for the jobs.
class Worker {
public:
    using AtExit = EventLoop::Work::AtExit;

    /// With `AtExit::Dropped`, neither an exit nor the destructor waits for the job under way, which must then touch
    /// nothing but its own data.
    explicit Worker(AtExit atExit = AtExit::Awaited);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Waits for the job under way, or lets it run to its end unheard; the others are dropped.
    ~Worker();

    /// `job` must touch nothing that the UI thread uses meanwhile.
    template <typename Result>
    Subscription run(std::function<Result()> job, std::function<void(Result)> onDone)
    {
        Completion<Result> completion;
        Subscription subscription = completion.await(std::move(onDone));
        start([job = std::move(job), completion]() -> std::function<void()> {
            return [completion, result = job()]() mutable { completion.complete(std::move(result)); };
        });
        return subscription;
    }

private:
    /// Runs on the worker's thread, and gives what is to run on the UI thread.
    using Task = std::function<std::function<void()>()>;

    void start(Task task);

    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

} // namespace dozu
