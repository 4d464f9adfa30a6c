#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"

#include <QHash>

#include <array>
#include <deque>

namespace dozu {

/// The row views of one kind of list, by key, shared by all its slots. Views are freed in the order in which they
/// were made, a few at a time, from two lists with limits of their own.
class RowPool {
public:
    enum class TrimList { Main, Second, None };

    struct TrimRule {
        /// The length from which the list is trimmed, and the most views that one pass frees.
        int limit = 0;
        int amount = 0;
        /// Whether a view may be taken out of the slot that shows it.
        bool freesShownViews = false;
    };

    /// Takes a view out of its slot, or refuses by answering false.
    using Eviction = std::function<bool(const ListElementUpper&)>;

    RowPool(TrimRule main, TrimRule second);

    /// The kind and each of the ids, each followed by "-".
    static QString key(const QString& kind, std::initializer_list<double> ids);

    /// Null when there is no such view.
    RowViewPtr find(const QString& key) const { return m_numberPooler.value(key); }
    void add(const QString& key, RowViewPtr view, TrimList list);
    void trim(const Eviction& evict);

private:
    struct Queue {
        TrimRule rule;
        /// Oldest first.
        std::deque<QString> keys;
    };

    void trim(Queue& queue, const Eviction& evict);

    QHash<QString, RowViewPtr> m_numberPooler;
    std::array<Queue, 2> m_queues;
};

} // namespace dozu
