/*
 * Draws each sequence as a spline with a marker on each of its points. The constructor samples the
 * curves in data coordinates first, because valueRange() needs them to set the y range; only after
 * drawAxis() has fixed the plot size are they mapped into the plot.
 */
#include "charts/curveChart/MultiCurveChart.h"

#include "charts/util/Spline.h"

#include <cmath>

namespace dozu::charts {
namespace {

/// The room above and below the curves, in units of the chart's height.
constexpr double curveMargin = 4;
constexpr double flatCurveMargin = 8;

} // namespace

MultiCurveChart::MultiCurveChart(QSizeF size, ChartDataCollection data, AxesStyle axes)
    : ChartWithAxes(size, std::move(data), std::move(axes), "Not datasequences to draw a chart with given!")
{
    // One curve for each sequence, in data order, since drawChartPart() looks them up by sequence
    // index.
    for (const DataSequence& sequence : dataMyCollection().sequences())
        m_curves.push_back(bspline(sequence, static_cast<int>(size.width())));
    createChart();
}

void MultiCurveChart::createChart()
{
    setXRange(xExtent());
    setYRange(valueRange());
    calculateModulos();
    calculateAxesTicks();
    drawAxis();
    for (const int index : activeSequences())
        drawChartPart(index);
}

Range MultiCurveChart::valueRange() const
{
    // A spline may swing beyond its points.
    Range range = yExtent();
    for (const QPolygonF& curve : m_curves) {
        for (const QPointF& sample : curve)
            range.include(sample.y());
    }

    const double height = plotArea().height();
    // The height is still the whole chart's, as the labels come later. At a height of 200, values
    // from 0 to 100 widen by 2 to -2 to 102.
    if (range.span() > 0)
        return range.widenedBy(range.span() * curveMargin / height);
    // A flat curve has no span to scale: at 50 and a height of 200 it gets 48 to 52, and at 0,
    // where that margin would vanish, 0 to 1.
    return range.high == 0 ? Range{0, 1} : range.widenedBy(std::abs(range.high) * flatCurveMargin / height);
}

void MultiCurveChart::drawChartPart(int index)
{
    const DataSequence& sequence = dataMyCollection().getDataSequenceByIndex(index);

    QPolygonF polyline = m_curves[index];
    for (QPointF& sample : polyline)
        sample = {plotX(sample.x()), plotY(sample.y())};
    QPainterPath path;
    path.addPolygon(polyline);
    lines().drawPath(path, Qt::NoBrush,
                     QPen(rgba(sequence.color()), sequence.thickness(), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));

    for (const DataPoint& point : sequence.entries()) {
        addMarker(std::make_shared<CommonChartSelectObject>(index, sequence, sequence.pointsRadius()), point,
                  {plotX(point.x()), plotY(point.y())});
    }
}

} // namespace dozu::charts
