#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace dozu {

/// Times the turns of the UI thread's event loop, and the work that a device would do in a turn of its own, such as
/// a touch or a frame: a long turn is a moment in which the app stood still.
class TurnTimer {
public:
    /// The longest turns, each on its own clock, in milliseconds.
    struct Longest {
        double wall = 0;
        /// The processor time of the UI thread, which a loaded machine does not stretch as it does the real time.
        double ownTime = 0;
        /// The real time less the time in which the UI thread was ready to run but waited for a processor: the time
        /// in which the app worked or waited in the turn, for a sleep, a lock or a blocking read, but not for the
        /// programs that share the machine. Where that cannot be told, the real time.
        double stoodStill = 0;
        /// Of the time that the app stood still, that in which the UI thread did not run though it could have: a
        /// sleep, a lock or a blocking read. The sanitizers slow work, but not waiting.
        double waited = 0;

        /// Keeps the longer of each.
        void include(const Longest& other);
    };

    /// How long the calling thread has been ready to run but waited for a processor since it began; none where the
    /// kernel does not count it.
    using QueuedTime = std::function<std::optional<std::chrono::nanoseconds>()>;
    /// The kernel's count, from the second field of the thread's scheduler statistics.
    static std::optional<std::chrono::nanoseconds> kernelsQueuedTime();

    explicit TurnTimer(QueuedTime queuedTime = kernelsQueuedTime);

    /// Turns the loop until `done` holds, as `EventLoop::runUntil` does; false when `limit` passed first. Waiting for
    /// events is kept out of the turns.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

    /// Does `work` as one turn.
    void time(const std::function<void()>& work);

    /// The longest turns since the last call.
    Longest takeLongest() { return std::exchange(m_longest, {}); }

private:
    QueuedTime m_queuedTime;
    Longest m_longest;
};

} // namespace dozu
