/*
 * Builds the entries in data order, so that isActive() can use a sequence's index as position.
 */
#include "charts/Legend.h"

namespace dozu::charts {

Legend::Legend(const IChartTarget& chart)
{
    const ChartDataCollection& data = chart.dataMyCollection();
    for (int index = 0; index < data.length(); ++index)
        m_elements.push_back(add<LegendElement>(data.getDataSequenceByIndex(index), index));
}

} // namespace dozu::charts
