#pragma once

#include "platform/events/Subscription.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>

namespace dozu {

/// Long work on the UI thread, done a slice a turn of the event loop, so that it stands the app still no longer than
/// the processor time of a slice and the longest piece of it that cannot be cut. The steps run in order, as many in a
/// turn as the slice holds, so that short work is done in the turn that starts it.
class TurnSlices {
public:
    /// In the processor time of the thread, as `threadTime` gives it.
    using Deadline = std::chrono::nanoseconds;
    /// Does what it can of its work before the deadline, at least one piece, and tells whether it is done.
    using Step = std::function<bool(Deadline)>;

    struct Handlers {
        std::function<void()> onDone;
        /// A step threw; the steps after it are dropped.
        std::function<void(const std::exception&)> onFailure;
    };

    explicit TurnSlices(std::chrono::microseconds sliceTime);

    /// Replaces any work under way. The first slice runs at once.
    void run(std::deque<Step> steps, Handlers handlers);
    /// Drops the steps that have not run; no handler is called.
    void stop();
    bool isRunning() const { return !m_steps.empty(); }

    /// A step of one piece.
    static Step once(std::function<void()> work);
    /// A step of `count` pieces, each a call of `work` with its index.
    static Step each(std::size_t count, std::function<void(std::size_t)> work);

private:
    void runSlice();

    std::chrono::microseconds m_sliceTime;
    std::deque<Step> m_steps;
    Handlers m_handlers;
    /// Tells a slice whether its work was stopped or replaced while a step ran.
    std::uint64_t m_run = 0;
    Subscription m_nextSlice;
};

} // namespace dozu
