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
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Waits for the job under way; the others are dropped.
    ~Worker();

    /// `job` must touch nothing that the UI thread uses meanwhile.
    template <typename Result>
    Subscription run(std::function<Result()> job, std::function<void(Result)> onDone)
    {
        Completion<Result> completion;
        Subscription subscription = completion.await(std::move(onDone));
        start([job = std::move(job), completion] {
            EventLoop::handOver([completion, result = job()]() mutable { completion.complete(std::move(result)); });
        });
        return subscription;
    }

private:
    void start(std::function<void()> task);

    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dozu
