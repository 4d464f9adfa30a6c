/*
 * Turns the first x value of each sequence into a sector, lays the sectors end to end, and derives
 * their outlines and middle directions.
 */
#include "charts/pieChart/Slice.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace dozu::charts {
namespace {

constexpr double firstStart = 15;
constexpr double fullTurn = 360;

double valueOf(const DataSequence& sequence)
{
    // Needs a sequence with at least one entry, since `front` of an empty container is undefined.
    return sequence.entries().front().x();
}

} // namespace

QPointF Slice::midPoint(double beyond) const
{
    const double direction = qDegreesToRadians(start + sweep / 2);
    // The sine is negated because y grows downwards in Qt while the angles run counter-clockwise.
    return QPointF(std::cos(direction), -std::sin(direction)) * (radius + beyond);
}

QPainterPath Slice::outline() const
{
    QPainterPath path;
    if (sweep != 0) {
        // The new path stands at the origin, so `arcTo` first draws the edge from the centre to
        // the start of the arc.
        path.arcTo(-radius, -radius, 2 * radius, 2 * radius, start, sweep);
        path.closeSubpath();
    }
    return path;
}

std::vector<Slice> slicesOf(const ChartDataCollection& data, double radius)
{
    double sum = 0;
    for (const DataSequence& sequence : data.sequences())
        sum += valueOf(sequence);
    if (!std::isfinite(sum) || sum <= 0)
        return {};

    std::vector<Slice> slices;
    double start = firstStart;
    for (const DataSequence& sequence : data.sequences()) {
        // Beside a negative value, another can exceed the total.
        const double sweep = fullTurn * std::clamp(valueOf(sequence) / sum, -1.0, 1.0);
        // Values 1 and 3 give sweeps of 90 and 270 degrees that start at 15 and 105.
        slices.push_back({start, sweep, radius});
        start += sweep;
    }
    return slices;
}

} // namespace dozu::charts
