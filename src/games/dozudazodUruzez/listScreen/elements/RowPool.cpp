/*
 * Keeps row views by key and frees them oldest first. Each trim list holds keys in the order they
 * were added, and a pass runs only when its list has reached its limit.
 */
#include "games/dozudazodUruzez/listScreen/elements/RowPool.h"

#include "platform/events/Lifetime.h"

#include <QLocale>

namespace dozu {

RowPool::RowPool(TrimRule main, TrimRule second)
    : m_queues{Queue{main, {}}, Queue{second, {}}}
{
}

QString RowPool::key(const QString& kind, std::initializer_list<double> ids)
{
    // The dash after each id keeps keys apart: ids 1 and 23 end in "-1-23-", ids 12 and 3 in
    // "-12-3-".
    QString key = kind + u'-';
    for (const double id : ids)
        key += QString::number(id, 'f', QLocale::FloatingPointShortest) + u'-';
    return key;
}

void RowPool::add(const QString& key, RowViewPtr view, TrimList list)
{
    // The key must not be pooled already, or its queue would name it twice and outlast the view.
    // `viewFor` adds only after `find` came back empty.
    m_numberPooler[key] = std::move(view);
    if (list != TrimList::None)
        m_queues.at(static_cast<size_t>(list)).keys.push_back(key);
}

void RowPool::trim(const Eviction& evict)
{
    // With a limit of 50 and an amount of 10, nothing happens at 49 keys, and at 50 up to 10 views
    // go.
    for (Queue& queue : m_queues) {
        if (std::ssize(queue.keys) >= queue.rule.limit)
            trim(queue, evict);
    }
}

void RowPool::trim(Queue& queue, const Eviction& evict)
{
    int freed = 0;
    for (auto key = queue.keys.begin(); key != queue.keys.end() && freed < queue.rule.amount;) {
        const RowViewPtr view = find(*key);
        // The rule is tested before `evict`, because `evict` empties the slot as it answers. A
        // view that stays keeps its place in the queue and does not count as freed.
        if (view->onStage() && !(queue.rule.freesShownViews && evict(*view))) {
            ++key;
            continue;
        }
        // The view's own tap may be what redraws the list.
        retire(m_numberPooler.take(*key));
        key = queue.keys.erase(key);
        ++freed;
    }
}

} // namespace dozu
