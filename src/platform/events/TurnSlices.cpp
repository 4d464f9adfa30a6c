/*
 * Works through a queue of steps until the thread's processor time for the slice is used up, then
 * posts itself to go on in a later turn. A run number, raised by every stop and so by every new
 * run, tells a slice that the step it just called has ended or replaced its work.
 */
#include "platform/events/TurnSlices.h"

#include "platform/events/EventLoop.h"
#include "platform/time/ThreadTime.h"

#include <utility>

namespace dozu {

TurnSlices::TurnSlices(std::chrono::microseconds sliceTime)
    : m_sliceTime(sliceTime)
{
}

void TurnSlices::run(std::deque<Step> steps, Handlers handlers)
{
    stop();
    m_steps = std::move(steps);
    m_handlers = std::move(handlers);
    runSlice();
}

void TurnSlices::stop()
{
    ++m_run;
    m_steps.clear();
    m_handlers = {};
    m_nextSlice.reset();
}

TurnSlices::Step TurnSlices::once(std::function<void()> work)
{
    return [work = std::move(work)](Deadline) {
        work();
        return true;
    };
}

TurnSlices::Step TurnSlices::each(std::size_t count, std::function<void(std::size_t)> work)
{
    // The index lives in the step itself, so a step put back in the queue goes on where it
    // stopped.
    return [count, work = std::move(work), next = std::size_t{0}](Deadline deadline) mutable {
        // One piece is done even when the deadline has passed, so every call makes progress; a
        // count of 0 calls nothing and is done at once.
        do {
            if (next < count)
                work(next++);
        } while (next < count && threadTime() < deadline);
        return next == count;
    };
}

void TurnSlices::runSlice()
{
    const std::uint64_t run = m_run;
    const Deadline deadline = threadTime() + m_sliceTime;
    try {
        while (!m_steps.empty() && threadTime() < deadline) {
            // A step may stop or replace the work that it belongs to.
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            const bool isDone = step(deadline);
            // The queue and handlers may now belong to another run, so nothing more is touched.
            if (run != m_run)
                return;
            if (!isDone)
                m_steps.push_front(std::move(step));
        }
    } catch (const std::exception& failure) {
        if (run != m_run)
            return;
        const Handlers handlers = std::exchange(m_handlers, {});
        stop();
        if (handlers.onFailure)
            handlers.onFailure(failure);
        return;
    }
    if (!m_steps.empty()) {
        m_nextSlice = EventLoop::post([this] { runSlice(); });
        return;
    }
    // Taken out before stop() clears them, and called last, so that a handler may start new work.
    const Handlers handlers = std::exchange(m_handlers, {});
    stop();
    if (handlers.onDone)
        handlers.onDone();
}

} // namespace dozu
