#pragma once

#include "charts/ChartWithAxes.h"

#include <QPolygonF>

namespace dozu::charts {

/// A smooth curve through the points of each sequence, with a disc on every point.
class MultiCurveChart final : public ChartWithAxes {
public:
    /// Throws `std::invalid_argument` for a collection without sequences.
    MultiCurveChart(QSizeF size, ChartDataCollection data, AxesStyle axes = {});

    /// The samples of each sequence's curve, in the units of its values: one for each unit of the chart's width.
    const std::vector<QPolygonF>& mycurves() const { return m_curves; }

private:
    void createChart();
    Range valueRange() const;
    void drawChartPart(int index);

    std::vector<QPolygonF> m_curves;
};

} // namespace dozu::charts
