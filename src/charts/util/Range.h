#pragma once

#include <algorithm>
#include <limits>

namespace dozu::charts {

/// A stretch of values. It holds none until it includes the first.
struct Range {
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();

    double span() const { return high - low; }
    /// 0 at the low end, 1 at the high end.
    double shareOf(double value) const { return (value - low) / span(); }
    Range widenedBy(double margin) const { return {low - margin, high + margin}; }

    void include(double value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }

    bool operator==(const Range&) const = default;
};

} // namespace dozu::charts
