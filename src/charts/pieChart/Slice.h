#pragma once

#include "charts/ChartDataCollection.h"

#include <QPainterPath>

namespace dozu::charts {

/// A sector of a disc around the origin. Angles are in degrees and run counter-clockwise from three o'clock.
struct Slice {
    double start = 0;
    double sweep = 0;
    double radius = 0;

    /// The point in the slice's middle direction that lies `beyond` its rim.
    QPointF midPoint(double beyond) const;
    /// Empty for a sweep of 0.
    QPainterPath outline() const;
};

/// One slice for each sequence, sized by the first value of its first point. There are none unless the total is
/// positive and finite.
std::vector<Slice> slicesOf(const ChartDataCollection& data, double radius);

} // namespace dozu::charts
