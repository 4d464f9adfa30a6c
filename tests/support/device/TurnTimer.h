#pragma once

#include <chrono>
#include <functional>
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
    };

    /// Turns the loop until `done` holds, as `EventLoop::runUntil` does; false when `limit` passed first. Waiting for
    /// events is kept out of the turns.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

    /// Does `work` as one turn.
    void time(const std::function<void()>& work);

    /// The longest turns since the last call.
    Longest takeLongest() { return std::exchange(m_longest, {}); }

private:
    Longest m_longest;
};

} // namespace dozu
