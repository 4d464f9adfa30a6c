#include "games/dozudazodUruzez/store/NameOrder.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {

NameOrder::NameOrder()
    : m_collator(QLocale(ScreenMetrics::lang.toLower()))
{
}

NameOrder::Key NameOrder::keyOf(const QString& name)
{
    auto known = m_keys.find(name);
    if (known == m_keys.end()) {
        // The blank keeps the text from being empty, for which the collator makes no usable key.
        known = m_keys.emplace(name, m_collator.sortKey(' ' + name.toUpper())).first;
    }
    return Key(known->second);
}

} // namespace dozu
