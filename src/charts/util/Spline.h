#pragma once

#include "charts/DataSequence.h"

#include <QPolygonF>

namespace dozu::charts {

/// `count` evenly spaced samples, from the first value to the last, of the natural cubic spline through values that
/// stand one unit apart. Fewer than three values come back as they are.
std::vector<double> interpolate(const std::vector<double>& values, int count);

/// The smooth curve through the points of a sequence, in their order and in their units.
QPolygonF bspline(const DataSequence& sequence, int count);

} // namespace dozu::charts
