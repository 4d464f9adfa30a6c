#pragma once

#include "platform/events/EventDispatcher.h"

#include <QStringList>

#include <cmath>

namespace dozu {

/// The events that records raise.
struct RecordEvent {
    /// A key was appended to the change list.
    static inline const QString updateThis = "updateThis";
    /// A selection mark changed.
    static inline const QString selectChanged = "selectChanged";
    /// The saved game of a puzzle, or the picture of a constructor, may have changed.
    static inline const QString savedStateReload = "savedStateReload";
};

/// A stored record: the fields of its row, and the change list that its recording setters fill for the owning store.
/// A null text means none.
template <typename StoredFields>
class Record : public EventDispatcher {
public:
    using Fields = StoredFields;

    const Fields& fields() const { return m_fields; }

    /// The keys of the fields that changed since the store last wrote them.
    const QStringList& updateThis() const { return m_updateThis; }
    QStringList takeUpdateThis() { return std::exchange(m_updateThis, {}); }

protected:
    /// Assigns and records, unless the field has that value already.
    template <typename T>
    void change(T& field, const std::type_identity_t<T>& value, const char* key)
    {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(field) && std::isnan(value))
                return;
        }
        if (field != value)
            assign(field, value, key);
    }

    /// Assigns and records, whatever the field holds.
    template <typename T>
    void assign(T& field, const std::type_identity_t<T>& value, const char* key)
    {
        field = value;
        record(key);
    }

    void record(const char* key)
    {
        m_updateThis.append(key);
        dispatchEvent(RecordEvent::updateThis);
    }

    Fields m_fields;

private:
    QStringList m_updateThis;
};

} // namespace dozu
