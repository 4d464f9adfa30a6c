#pragma once

#include "platform/events/Subscription.h"

#include <chrono>
#include <functional>

namespace dozu {

/// The UI thread's event loop.
class EventLoop {
public:
    /// Marks work that `settle` waits for, for as long as it lives. For any thread.
    class Work {
    public:
        /// Whether an exit waits for the work. Work that it drops must be safe to lose at any moment: its intent is
        /// on the disk already.
        enum class AtExit { Awaited, Dropped };

        Work();
        explicit Work(AtExit atExit);
        Work(const Work& other);
        Work& operator=(const Work& other);
        ~Work();

    private:
        AtExit m_atExit;
    };

    /// Runs `task` in a later turn.
    static Subscription post(std::function<void()> task);

    /// The same for any thread, and without a way to call it off.
    static void handOver(std::function<void()> task);

    /// Turns the loop until `done` holds; false when `limit` of real time passed first.
    static bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = defaultLimit);

    /// Turns the loop until no posted task, statement, request or decoding is outstanding.
    static bool settle(std::chrono::milliseconds limit = defaultLimit);

    static bool isSettled();

    /// Turns the loop until no work is outstanding that an exit waits for.
    static bool settleForExit(std::chrono::milliseconds limit);

    /// Whether work that an exit drops still runs, on some thread.
    static bool isDroppedWorkUnderWay();

private:
    static constexpr std::chrono::seconds defaultLimit{60};
};

} // namespace dozu
