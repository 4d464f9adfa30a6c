#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace dozu {

/// What a numeric field holds until it is assigned.
inline constexpr double unset = std::numeric_limits<double>::quiet_NaN();

inline double roundHalfUp(double number)
{
    return std::floor(number + 0.5);
}

/// Halves go upwards.
inline double roundToDecimals(double number, int decimals)
{
    const double factor = std::pow(10, decimals);
    return roundHalfUp(number * factor) / factor;
}

/// The number truncated and kept within the bounds; not-a-number gives `lowest`.
inline int clampedInteger(double number, int lowest, int highest)
{
    return std::isnan(number) ? lowest : static_cast<int>(std::clamp<double>(number, lowest, highest));
}

} // namespace dozu
