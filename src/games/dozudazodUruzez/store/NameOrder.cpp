#include "games/dozudazodUruzez/store/NameOrder.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

#include <numeric>

namespace dozu {

NameOrder::NameOrder()
    : m_collator(QLocale(ScreenMetrics::lang.toLower()))
{
}

NameOrder::Key NameOrder::keyOf(const QString& name)
{
    auto known = m_keys.find(name);
    if (known == m_keys.end())
        known = m_keys.emplace(name, Key(rankOf(name))).first;
    return known->second;
}

const double& NameOrder::rankOf(const QString& name)
{
    // The blank keeps the text from being empty, for which the collator makes no usable key.
    const auto [place, isNew] = m_ranks.try_emplace(m_collator.sortKey(' ' + name.toUpper()));
    if (!isNew)
        return place->second;

    const double below = place == m_ranks.begin() ? 0 : std::prev(place)->second;
    const double above = std::next(place) == m_ranks.end() ? below + 2 : std::next(place)->second;
    place->second = std::midpoint(below, above);
    if (place->second == below || place->second == above) {
        // There is no number left between the neighbours, so all names move apart.
        for (double next = 1; auto& [key, rank] : m_ranks)
            rank = next++;
    }
    return place->second;
}

} // namespace dozu
