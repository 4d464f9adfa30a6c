/*
 * Divides the plot into slots as wide as the smallest x distance and fills each with a group of
 * bars. The constructor runs createChart(), which settles the ranges, lets the base draw the axes
 * and then draws one sequence after another, moving a column to the right each time.
 */
#include "charts/barChart/MultiVBarChart.h"

#include <QLinearGradient>

#include <cmath>

namespace dozu::charts {
namespace {

/// A value of 0 still shows, as a sliver astride the zero line.
constexpr double leastBarHeight = 2;
constexpr double smallestMaximum = 0.00005;

} // namespace

MultiVBarChart::MultiVBarChart(QSizeF size, ChartDataCollection data, AxesStyle axes, BarSpacing spacing)
    : ChartWithAxes(size, std::move(data), std::move(axes), "No datasequences to draw a chart with given!")
{
    createChart(spacing);
}

void MultiVBarChart::createChart(BarSpacing spacing)
{
    const double distance = smallestXDistance();
    setXRange(xExtent());
    setYRange(valueRange());
    calculateModulos(distance);
    // Half a distance at either end makes room for the outer groups: x values 1, 2 and 3 give a
    // range of 0.5 to 3.5.
    setXRange(xRange().widenedBy(distance / 2));
    calculateAxesTicks();
    drawAxis();

    const std::vector<int> active = activeSequences();
    const auto count = static_cast<double>(active.size());
    // Measured after drawAxis(), which may have narrowed the plot. With a width of 300, a distance
    // of 1 and a span of 3, a slot is 100; the default spacing leaves a group of 80, so two
    // sequences get columns 40 wide at offsets -40 and 0.
    const double slot = plotArea().width() * distance / xRange().span();
    const double gapUnit = slot / std::max(1.0, spacing.spaceInbetweenBars + spacing.spaceInbetweenBargroups);
    const double barGap = gapUnit * spacing.spaceInbetweenBars / (2 * count);
    const double groupWidth = slot - gapUnit * spacing.spaceInbetweenBargroups;

    Column column{-groupWidth / 2, (groupWidth - barGap) / count};
    for (const int index : active) {
        drawChartPart(index, column);
        column.offset += column.width + barGap;
    }
}

Range MultiVBarChart::valueRange() const
{
    Range range = yExtent();
    // Bars stand on the zero line, so it must lie in the range. If no value rises above it, the
    // top becomes 1: values from -5 to -2 give -5 to 1.
    range.include(0);
    if (range.high < smallestMaximum)
        range.high = 1;
    return range;
}

/// Points that share an x value share a slot.
double MultiVBarChart::smallestXDistance() const
{
    // Relies on the points being sorted by x.
    double smallest = xExtent().span();
    for (const int index : activeSequences()) {
        const std::vector<DataPoint>& points = dataMyCollection().getDataSequenceByIndex(index).entries();
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (const double distance = points[i].x() - points[i - 1].x(); distance > 0)
                smallest = std::min(smallest, distance);
        }
    }
    return smallest;
}

void MultiVBarChart::drawChartPart(int index, Column column)
{
    const DataSequence& sequence = dataMyCollection().getDataSequenceByIndex(index);
    const double thickness = sequence.thickness();
    const double width = column.width - thickness;
    const double zero = plotY(0);

    QLinearGradient fill(0, 0, 0, plotArea().height());
    fill.setStops({{0, rgba(sequence.additionalColor())}, {1, rgba(sequence.color())}});

    for (const DataPoint& point : sequence.entries()) {
        const double left = plotX(point.x()) + column.offset + thickness / 2;
        const double top = plotY(point.y()) + thickness / 2;
        // With the zero line at 200 and a thickness of 2, a value at 100 gives a bar from 101 to
        // 199, and one at 250 gives 199 to 251.
        const double height = std::abs(zero - plotY(point.y()) - thickness);
        lines().drawRect({left, std::min(zero - leastBarHeight / 2, top), width, std::max(leastBarHeight, height)},
                         fill);
        addMarker(std::make_shared<BarChartSelectObject>(index, sequence, QSizeF(width, std::max(1.0, height))), point,
                  {left + width / 2, std::min(zero, top)});
    }
}

} // namespace dozu::charts
