#pragma once

#include "charts/Chart.h"
#include "charts/ChartSelectObject.h"
#include "charts/util/Scale.h"

#include <functional>

namespace dozu {
class Label;
}

namespace dozu::charts {

/// Gives the label of a tick.
using AxisFormatter = std::function<QString(double)>;

/// Without both formatters a chart has neither labels nor grid, and its plot takes the whole size.
struct AxesStyle {
    AxisFormatter xAxisFct;
    AxisFormatter yAxisFct;
    QRgb textColor = 0x000000;
    QRgb lineColor = 0x000000;
    /// The slant of the row of x labels, in degrees. The texts themselves stay horizontal.
    double xRotation = 0;
};

/// The base of the charts that draw finite values over a grid, with labels to its left, to its right and below.
/// The label of a tick near the plot's top reaches up to 11 units above the chart's origin.
class ChartWithAxes : public Chart {
public:
    /// The values that the plot spans.
    Range xRange() const { return m_xRange; }
    Range yRange() const { return m_yRange; }
    double xModulo() const { return m_xScale.modulo; }
    double yModulo() const { return m_yScale.modulo; }
    /// The labelled ticks.
    const std::vector<double>& xTicks() const { return m_xTicks; }
    const std::vector<double>& yTicks() const { return m_yTicks; }
    /// The unlabelled ticks of the x axis.
    const std::vector<double>& smallxTicks() const { return m_smallxTicks; }

    /// What the labels leave of the chart's size, in the chart's space.
    QRectF plotArea() const { return {chartFrame().position(), m_plotSize}; }
    /// The markers of all sequences. Their positions count from the plot's top left corner.
    const std::vector<std::shared_ptr<ChartSelectObject>>& points() const { return m_points; }

protected:
    /// Sorts the sequences by x.
    ChartWithAxes(QSizeF size, ChartDataCollection data, AxesStyle style, const char* refusal);

    std::vector<int> activeSequences() const;
    /// What the points of the active sequences span; one unit when all have the same x.
    Range xExtent() const;
    Range yExtent() const;

    /// A subclass sets the ranges, calls these three in turn and then draws its sequences.
    void calculateModulos(double minModuloX = 0);
    void calculateAxesTicks();
    void drawAxis();

    void setXRange(Range range) { m_xRange = range; }
    void setYRange(Range range) { m_yRange = range; }

    /// Positions in the plot, whose y grows downwards.
    double plotX(double value) const { return m_plotSize.width() * m_xRange.shareOf(value); }
    double plotY(double value) const { return m_plotSize.height() * (1 - m_yRange.shareOf(value)); }

    /// What the sequences are drawn into: above the grid and below the markers.
    Shape& lines() const { return *m_lines; }
    void addMarker(std::shared_ptr<ChartSelectObject> marker, const DataPoint& point, QPointF position);

private:
    using Labels = std::vector<std::shared_ptr<Label>>;

    Range extentOf(double (DataPoint::*coordinate)() const) const;
    Labels makeLabels(const std::vector<double>& ticks, const AxisFormatter& format) const;
    void drawLabels();
    void placeYLabels(const Labels& left);
    void placeXLabels(const Labels& labels, double sideMargin);
    void drawGrid();

    AxesStyle m_style;
    QSizeF m_plotSize;
    Range m_xRange;
    Range m_yRange;
    Scale m_xScale;
    Scale m_yScale;
    std::vector<double> m_xTicks;
    std::vector<double> m_yTicks;
    std::vector<double> m_smallxTicks;

    std::shared_ptr<Shape> m_axes = chartFrame().add<Shape>();
    SpritePtr m_axesLabels = chartFrame().add<Sprite>();
    std::shared_ptr<Shape> m_lines = chartFrame().add<Shape>();
    std::vector<std::shared_ptr<ChartSelectObject>> m_points;
};

} // namespace dozu::charts
