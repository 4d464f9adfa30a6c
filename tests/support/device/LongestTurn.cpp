/*
 * Runs `act` and then the event loop under one TurnTimer until the loop has settled, and returns
 * the longest own time among those turns.
 */
#include "support/device/LongestTurn.h"

#include "platform/events/EventLoop.h"
#include "support/device/TurnTimer.h"

#include <stdexcept>

namespace dozu {

double longestTurnUntilSettled(const std::function<void()>& act)
{
    constexpr std::chrono::seconds limit{120};
    TurnTimer turns;
    turns.time(act);
    if (!turns.runUntil(EventLoop::isSettled, limit))
        throw std::runtime_error("The event loop does not settle");
    return turns.takeLongest().ownTime;
}

} // namespace dozu
