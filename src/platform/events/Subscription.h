#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace dozu {

/// Keeps a callback registered. The callback is never called after its subscription was reset or destroyed.
class [[nodiscard]] Subscription {
public:
    /// What a source keeps per callback. Sources refer to it weakly; the subscription owns it.
    struct Link {
        virtual ~Link() = default;
        bool connected = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link)
        : m_link(std::move(link))
    {
    }
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_link = std::move(other.m_link);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset()
    {
        if (const auto link = std::exchange(m_link, nullptr))
            link->connected = false;
    }

    /// False once reset, and once a one-time source (a statement, a request) has delivered.
    bool isActive() const { return m_link && m_link->connected; }

private:
    std::shared_ptr<Link> m_link;
};

/// Any number of subscriptions that end together. Those that have ended by themselves are dropped on the way.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription)
    {
        if (m_subscriptions.size() == m_subscriptions.capacity())
            std::erase_if(m_subscriptions, [](const Subscription& held) { return !held.isActive(); });
        m_subscriptions.push_back(std::move(subscription));
        return *this;
    }

    void clear() { std::exchange(m_subscriptions, {}); }

private:
    std::vector<Subscription> m_subscriptions;
};

} // namespace dozu
