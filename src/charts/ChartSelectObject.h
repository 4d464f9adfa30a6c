#pragma once

#include "charts/DataSequence.h"
#include "charts/IChartSelectObject.h"
#include "platform/overlay/Shape.h"

namespace dozu::charts {

/// The base of the markers that a chart puts on its data points.
class ChartSelectObject : public Shape, public IChartSelectObject {
public:
    int seriesIndex() const { return m_seriesIndex; }
    const DataPoint& dataPoint() const override { return m_dataPoint; }
    void setDataPoint(DataPoint point) override { m_dataPoint = std::move(point); }
    QRgb color() const override { return m_color; }

protected:
    ChartSelectObject(int seriesIndex, const DataSequence& series);

private:
    int m_seriesIndex;
    QRgb m_color;
    DataPoint m_dataPoint{0, 0};
};

/// A disc around the origin.
class CommonChartSelectObject final : public ChartSelectObject {
public:
    CommonChartSelectObject(int seriesIndex, const DataSequence& series, double radius);
};

/// Covers a bar, whose top centre is the origin, and leaves no mark in the picture.
class BarChartSelectObject final : public ChartSelectObject {
public:
    BarChartSelectObject(int seriesIndex, const DataSequence& series, QSizeF bar);
};

} // namespace dozu::charts
