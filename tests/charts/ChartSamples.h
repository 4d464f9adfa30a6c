/*
 * Builds the sample sequences, collections, axis styles and pictures that the chart tests share,
 * and a matcher for lists of doubles.
 */
#pragma once

#include "charts/ChartWithAxes.h"
#include "platform/overlay/Painting.h"

#include <gmock/gmock.h>

namespace dozu::charts {

/// Points at x = 1, 2, 3…
inline DataSequence sequenceOf(const std::vector<double>& values, QRgb color = 0, DrawingParameters look = {})
{
    std::vector<DataPoint> points;
    for (double x = 1; const double value : values)
        points.push_back({x++, value});
    return {std::move(points), color, "Sample", look};
}

inline ChartDataCollection collectionOf(const std::vector<DataSequence>& sequences)
{
    ChartDataCollection data;
    for (const DataSequence& sequence : sequences)
        data.addDataSequence(sequence);
    return data;
}

inline AxesStyle numberedAxes()
{
    // QString::number keeps six significant digits, so tick values that differ only beyond them
    // would get the same label.
    const auto format = [](double value) { return QString::number(value); };
    return {.xAxisFct = format, .yAxisFct = format};
}

/// One pixel to the unit, from the chart's origin.
inline QImage pictureOf(const Chart& chart)
{
    QImage picture = transparentBitmap({600, 300});
    drawInto(picture, chart);
    return picture;
}

inline auto areAbout(const std::vector<double>& expected, double tolerance = 1e-9)
{
    // Pointwise compares the lengths too, so an empty expected list matches only an empty result.
    return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

} // namespace dozu::charts
