#pragma once

#include "platform/events/Subscription.h"

#include <algorithm>
#include <functional>

namespace dozu {

/// A typed event. Listeners run by descending priority, then in the order in which they came. A listener may
/// add or remove listeners, or destroy the signal.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription listen(Handler handler, int priority = 0)
    {
        std::erase_if(m_entries, [](const Entry& entry) { return entry.listener.expired(); });
        auto listener = std::make_shared<Listener>();
        listener->handler = std::move(handler);
        const auto place = std::ranges::find_if(m_entries, [&](const Entry& e) { return e.priority < priority; });
        m_entries.insert(place, {listener, priority});
        return Subscription(std::move(listener));
    }

    void raise(Args... args) const
    {
        const auto snapshot = m_entries;
        for (const Entry& entry : snapshot) {
            if (const auto listener = entry.listener.lock(); listener && listener->connected)
                listener->handler(args...);
        }
    }

    bool hasListeners() const
    {
        return std::ranges::any_of(m_entries, [](const Entry& entry) { return !entry.listener.expired(); });
    }

private:
    struct Listener : Subscription::Link {
        Handler handler;
    };
    struct Entry {
        std::weak_ptr<Listener> listener;
        int priority;
    };

    std::vector<Entry> m_entries;
};

} // namespace dozu
