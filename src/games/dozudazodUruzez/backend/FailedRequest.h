#pragma once

#include <functional>

namespace dozu {

/// A request that did not reach the server, as the server-unreachable dialog gets it. Only the first call counts.
struct FailedRequest {
    /// Sends the request again; a second failure is offered anew.
    std::function<void()> retry;

    /// Drops the request and raises "loadedRecent".
    std::function<void()> giveUp;
};

} // namespace dozu
