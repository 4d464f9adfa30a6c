#pragma once

#include "platform/display/Image.h"

namespace dozu::charts {
class ChartWithAxes;
class MultiPieChart;
} // namespace dozu::charts

namespace dozu {

/// A chart with all its labels, painted once at the device's resolution. It does not keep the chart.
class ChartImage : public Image {
public:
    /// Where the blocks put a chart, and how much narrower than the block they make one with axes.
    static constexpr double left = 35;
    static constexpr double sideMargins = 65;
    static constexpr double gapBelow = 18;

    ChartImage(const charts::ChartWithAxes& chart, TextureFormat format);
    ChartImage(const charts::MultiPieChart& chart, TextureFormat format);

    void render(Renderer& renderer) override;
};

} // namespace dozu
