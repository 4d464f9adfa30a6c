/*
 * Draws the markers around their own origin, so that ChartWithAxes::addMarker() can place them by
 * position alone. Until it does, a marker holds the point 0, 0.
 */
#include "charts/ChartSelectObject.h"

namespace dozu::charts {
namespace {

QColor faintWhite()
{
    return rgba(0xFFFFFF, 0.2);
}

} // namespace

ChartSelectObject::ChartSelectObject(int seriesIndex, const DataSequence& series)
    : m_seriesIndex(seriesIndex)
    , m_color(series.averageColor())
{
}

CommonChartSelectObject::CommonChartSelectObject(int seriesIndex, const DataSequence& series, double radius)
    : ChartSelectObject(seriesIndex, series)
{
    drawCircle({}, radius, rgba(color()), QPen(faintWhite(), 1));
}

BarChartSelectObject::BarChartSelectObject(int seriesIndex, const DataSequence& series, QSizeF bar)
    : ChartSelectObject(seriesIndex, series)
{
    // The rectangle hangs down from the origin, centred on it: a bar 20 wide covers x from -10 to
    // 10.
    drawRect({QPointF(-bar.width() / 2, 0), bar}, faintWhite());
    setAlpha(0);
}

} // namespace dozu::charts
