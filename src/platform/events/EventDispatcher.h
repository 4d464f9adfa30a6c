#pragma once

#include "platform/events/Signal.h"

#include <QString>

#include <map>

namespace dozu {

/// An object that raises events by name. One held by a `shared_ptr` stays alive while it dispatches.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    Subscription listen(const QString& name, std::function<void()> handler, int priority = 0);
    void dispatchEvent(const QString& name);

protected:
    /// Shared ownership of this object as its own type; not for constructors.
    template <typename Self>
    std::shared_ptr<Self> sharedAs()
    {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

private:
    std::map<QString, Signal<>> m_signals;
};

} // namespace dozu
