#pragma once

#include <QCollator>

#include <unordered_map>

namespace dozu {

/// Orders names as the UI language does, whatever their case. Each name's key is worked out once.
class NameOrder {
public:
    /// Valid while its `NameOrder` lives.
    class Key {
    public:
        explicit Key(const QCollatorSortKey& key)
            : m_key(&key)
        {
        }

        std::weak_ordering operator<=>(const Key& other) const
        {
            return (m_key == other.m_key ? 0 : m_key->compare(*other.m_key)) <=> 0;
        }
        bool operator==(const Key& other) const { return *this <=> other == 0; }

    private:
        const QCollatorSortKey* m_key;
    };

    NameOrder();

    Key keyOf(const QString& name);

private:
    QCollator m_collator;
    std::unordered_map<QString, QCollatorSortKey> m_keys;
};

} // namespace dozu
