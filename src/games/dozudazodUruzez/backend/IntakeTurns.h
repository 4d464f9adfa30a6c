#pragma once

#include "platform/events/Subscription.h"

#include <deque>
#include <functional>

namespace dozu {

/// Takes in what replies bring in the order in which they came, a slice a turn of the event loop, so that a long
/// reply stands the app still no longer than a short one. A reply that fits one slice is taken in at once, unless
/// others are still waiting.
class IntakeTurns {
public:
    /// Takes in a slice of what a reply brought, and tells whether that was the last.
    using Slice = std::function<bool()>;

    /// `slice` is called once a turn, after those that came before it are done, until it tells that it was the last.
    void takeIn(Slice slice);
    /// The same for what is taken in in one slice.
    void takeInWhole(std::function<void()> intake);

private:
    void takeInNext();

    std::deque<Slice> m_slices;
    Subscription m_nextTurn;
};

} // namespace dozu
