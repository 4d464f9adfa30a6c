#pragma once

#include "platform/events/Subscription.h"

#include <functional>

namespace dozu {

/// Calls back after a delay on the app's clock. It may be stopped, re-armed or destroyed from its own callback.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Both forms replace whatever was pending.
    void start(double milliseconds, std::function<void()> callback);
    void startRepeating(double milliseconds, std::function<void()> callback);
    void stop() { m_pending.reset(); }

    /// A one-shot timer no longer runs when its callback is called.
    bool isRunning() const { return m_pending.isActive(); }

private:
    Subscription m_pending;
};

} // namespace dozu
