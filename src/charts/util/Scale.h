#pragma once

#include "charts/util/Range.h"

#include <vector>

namespace dozu::charts {

/// How an axis is divided.
struct Scale {
    /// The step between neighbouring ticks.
    double modulo = 1;
    /// The axis's finest unit, a power of ten: ticks are multiples of it.
    double resolution = 1;
};

/// The smallest round step that leaves the labels room, and on the x axis is no finer than `minModulo`. Slanted x
/// labels stand closer together and take height from the plot.
Scale horizontalScale(Range range, double minModulo = 0, double slantDegrees = 0);
Scale verticalScale(Range range, double slantDegrees = 0);

/// The multiples of the step within the range, whose ends are rounded outwards to the resolution. A range that is
/// not finite, or that would hold more ticks than an axis can show, gets none.
std::vector<double> ticksOf(Range range, Scale scale);

/// The values halfway between ticks that stand far apart on an axis `length` units long.
std::vector<double> intermediateTicksOf(Range range, Scale scale, double length);

} // namespace dozu::charts
