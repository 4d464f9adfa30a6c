#pragma once

#include <initializer_list>
#include <vector>

namespace dozu::charts {

/// One point of a sequence. The charts with axes read two coordinates, the pie reads one.
struct DataPoint {
    DataPoint(std::initializer_list<double> coordinates)
        : value(coordinates)
    {
    }

    double x() const { return value.at(0); }
    double y() const { return value.at(1); }

    std::vector<double> value;
};

} // namespace dozu::charts
