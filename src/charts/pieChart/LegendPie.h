#pragma once

#include "charts/Legend.h"
#include "charts/pieChart/Slice.h"

namespace dozu::charts {

/// Names each slice outside the pie, at the end of a leader line. Its origin is the pie's centre.
class LegendPie final : public Legend {
public:
    LegendPie(const IChartTarget& chart, const std::vector<Slice>& slices);
};

} // namespace dozu::charts
