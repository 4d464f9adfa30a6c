/*
 * Draws a bent leader line from the rim of each slice and sets the matching legend entry at its
 * outer end. Slices and entries are paired by their order, and the half of the pie that a slice's
 * middle points to decides the side.
 */
#include "charts/pieChart/LegendPie.h"

#include "platform/overlay/Shape.h"

namespace dozu::charts {
namespace {

constexpr double leaderStart = 2;
constexpr double leaderElbow = 13;
constexpr double leaderArm = 24;
constexpr double leaderWidth = 2;
constexpr double leaderAlpha = 0.8;

/// From the elbow to an entry.
constexpr double gapOnTheRight = 27;
constexpr double gapOnTheLeft = 30;
constexpr double entryRise = 9;

} // namespace

LegendPie::LegendPie(const IChartTarget& chart, const std::vector<Slice>& slices)
    : Legend(chart)
{
    const auto leaders = std::make_shared<Shape>();
    addChildAt(leaders, 0);
    const QPen pen(rgba(0x000000, leaderAlpha), leaderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    for (int index = 0; const Slice& slice : slices) {
        const QPointF elbow = slice.midPoint(leaderElbow);
        // An elbow exactly above or below the centre counts as left.
        const bool isOnTheRight = elbow.x() > 0;

        QPainterPath leader(slice.midPoint(leaderStart));
        leader.lineTo(elbow);
        leader.lineTo(elbow.x() + (isOnTheRight ? leaderArm : -leaderArm), elbow.y());
        leaders->drawPath(leader, Qt::NoBrush, pen);

        LegendElement& entry = element(index++);
        // On the left the entry's own width is taken off too, so that its right edge stops 30
        // units from the elbow, 6 past the arm's 24.
        entry.setPosition(elbow + QPointF(isOnTheRight ? gapOnTheRight : -gapOnTheLeft - entry.width(), -entryRise));
    }
}

} // namespace dozu::charts
