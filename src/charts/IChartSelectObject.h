#pragma once

#include "charts/DataPoint.h"

#include <QRgb>

namespace dozu::charts {

/// The marker of a data point as its chart sees it.
class IChartSelectObject {
public:
    virtual const DataPoint& dataPoint() const = 0;
    virtual void setDataPoint(DataPoint point) = 0;
    virtual QRgb color() const = 0;

protected:
    ~IChartSelectObject() = default;
};

} // namespace dozu::charts
