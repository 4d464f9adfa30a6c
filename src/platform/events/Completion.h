#pragma once

#include "platform/events/Subscription.h"

#include <functional>

namespace dozu {

/// The source's end of a callback that is called at most once, and only while its subscription is held.
template <typename... Args>
class Completion {
public:
    Subscription await(std::function<void(Args...)> handler)
    {
        auto waiter = std::make_shared<Waiter>();
        waiter->handler = std::move(handler);
        m_waiter = waiter;
        return Subscription(std::move(waiter));
    }

    bool isAwaited() const
    {
        const auto waiter = m_waiter.lock();
        return waiter && waiter->connected;
    }

    void complete(Args... args) const
    {
        const auto waiter = m_waiter.lock();
        if (waiter && std::exchange(waiter->connected, false))
            std::exchange(waiter->handler, nullptr)(std::forward<Args>(args)...);
    }

private:
    struct Waiter : Subscription::Link {
        std::function<void(Args...)> handler;
    };

    std::weak_ptr<Waiter> m_waiter;
};

} // namespace dozu
