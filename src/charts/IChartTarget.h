#pragma once

#include "charts/ChartDataCollection.h"
#include "charts/ILegend.h"

namespace dozu::charts {

/// A chart as its legend sees it.
class IChartTarget {
public:
    virtual const ChartDataCollection& dataMyCollection() const = 0;
    virtual const ILegend& legends() const = 0;

protected:
    ~IChartTarget() = default;
};

} // namespace dozu::charts
