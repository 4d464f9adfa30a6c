/*
 * Holds the points and look of one series, and derives from them the marker colour and the point
 * order that the charts with axes use.
 */
#include "charts/DataSequence.h"

#include <algorithm>
#include <stdexcept>

namespace dozu::charts {

DataSequence::DataSequence(std::vector<DataPoint> entries, QRgb color, QString name, DrawingParameters parameters)
    : m_entries(std::move(entries))
    , m_color(color)
    , m_name(std::move(name))
    , m_additionalParameters(parameters)
{
    if (m_entries.empty())
        throw std::invalid_argument("Entries for DataSequence invalid!");
}

QRgb DataSequence::averageColor() const
{
    constexpr double ownWeight = 1.94;
    constexpr double totalWeight = 2.94;
    const auto mix = [this](int (*channel)(QRgb)) {
        // Both divisions of the work truncate: channels of 200 and 100 sum to about 488, and 488 /
        // 2.94 gives 165.
        const int sum = static_cast<int>(ownWeight * channel(m_color) + channel(additionalColor()));
        return static_cast<int>(sum / totalWeight);
    };
    // qRgb() sets a full alpha, which the mask removes.
    return qRgb(mix(qRed), mix(qGreen), mix(qBlue)) & RGB_MASK;
}

void DataSequence::sort(std::size_t dimension)
{
    // Throws `std::out_of_range` if a point lacks this coordinate. Points with equal coordinates
    // may change their order, as the swaps are not stable.
    const auto coordinate = [dimension](const DataPoint& point) { return point.value.at(dimension); };
    for (auto next = m_entries.begin(); next != m_entries.end(); ++next)
        std::iter_swap(next, std::ranges::min_element(next, m_entries.end(), {}, coordinate));
}

} // namespace dozu::charts
