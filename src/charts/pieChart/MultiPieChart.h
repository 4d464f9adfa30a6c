#pragma once

#include "charts/Chart.h"
#include "charts/pieChart/Slice.h"

namespace dozu::charts {

struct PieStyle {
    bool withLegend = true;
    bool withBevel = true;
};

/// One slice for each sequence, around the middle of the chart. Values whose total is not positive and finite draw
/// nothing. Long names reach beyond the chart's size.
class MultiPieChart final : public Chart {
public:
    /// Throws `std::invalid_argument` for a collection without sequences.
    MultiPieChart(QSizeF size, ChartDataCollection data, PieStyle style = {});

    const std::vector<Slice>& slices() const { return m_slices; }

private:
    void drawSlices(bool withBevel);

    std::vector<Slice> m_slices;
};

} // namespace dozu::charts
