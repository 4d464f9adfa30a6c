#pragma once

#include <QCollator>

#include <map>
#include <unordered_map>

namespace dozu {

/// Orders names as the UI language does, whatever their case. Each name is collated once, when it is first met;
/// from then on it compares as fast as a number.
class NameOrder {
public:
    /// Valid while its `NameOrder` lives.
    class Key {
    public:
        explicit Key(const double& rank)
            : m_rank(&rank)
        {
        }

        std::partial_ordering operator<=>(const Key& other) const { return *m_rank <=> *other.m_rank; }
        bool operator==(const Key& other) const { return m_rank == other.m_rank; }

    private:
        const double* m_rank;
    };

    NameOrder();

    Key keyOf(const QString& name);

private:
    const double& rankOf(const QString& name);

    QCollator m_collator;
    /// The ranks ascend with the collation.
    std::map<QCollatorSortKey, double> m_ranks;
    std::unordered_map<QString, Key> m_keys;
};

} // namespace dozu
