#include "platform/events/EventDispatcher.h"

namespace dozu {

Subscription EventDispatcher::listen(const QString& name, std::function<void()> handler, int priority)
{
    // Many names carry an id and are heard once, so the table is swept as it grows.
    if (!m_signals.contains(name))
        std::erase_if(m_signals, [](const auto& entry) { return !entry.second.hasListeners(); });
    return m_signals[name].listen(std::move(handler), priority);
}

void EventDispatcher::dispatchEvent(const QString& name)
{
    const auto signal = m_signals.find(name);
    if (signal == m_signals.end())
        return;
    const auto keepAlive = weak_from_this().lock();
    signal->second.raise();
}

} // namespace dozu
