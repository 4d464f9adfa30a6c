#pragma once

#include "charts/ChartWithAxes.h"

namespace dozu::charts {

/// Shares of the slot that each x value has.
struct BarSpacing {
    double spaceInbetweenBars = 0;
    double spaceInbetweenBargroups = 0.2;
};

/// A vertical bar for each point. The bars of several sequences stand side by side, one group for each x value.
class MultiVBarChart final : public ChartWithAxes {
public:
    /// Throws `std::invalid_argument` for a collection without sequences.
    MultiVBarChart(QSizeF size, ChartDataCollection data, AxesStyle axes = {}, BarSpacing spacing = {});

private:
    /// Where the bars of one sequence stand relative to their x values, before the sequence's thickness is taken off.
    struct Column {
        double offset;
        double width;
    };

    void createChart(BarSpacing spacing);
    Range valueRange() const;
    double smallestXDistance() const;
    void drawChartPart(int index, Column column);
};

} // namespace dozu::charts
