/*
 * Builds a whole pie at construction: it computes the slices, moves the frame's origin to the
 * middle, draws the slices and then sets the legend. Slices and legend both count their
 * coordinates from the pie's centre, which is why the frame is moved.
 */
#include "charts/pieChart/MultiPieChart.h"

#include "charts/pieChart/LegendPie.h"
#include "platform/overlay/Shape.h"

namespace dozu::charts {
namespace {

/// The room above and below the disc.
constexpr double margin = 20;
constexpr double borderWidth = 2;
constexpr double borderAlpha = 0.2;
constexpr BevelFilter bevel{.distance = 5, .highlightAlpha = 0.15, .shadowAlpha = 0.15, .blur = 3, .strength = 2};

} // namespace

// The base must hold the collection before the slices are computed from it. Only the height sets
// the radius: 300 gives 150 - 20 = 130.
MultiPieChart::MultiPieChart(QSizeF size, ChartDataCollection data, PieStyle style)
    : Chart(std::move(data), "Not datasequences to draw a chart with given!")
    , m_slices(slicesOf(dataMyCollection(), size.height() / 2 - margin))
{
    chartFrame().setPosition(size.width() / 2, size.height() / 2);
    drawSlices(style.withBevel);

    const auto legend = std::make_shared<LegendPie>(*this, m_slices);
    setLegend(legend);
    if (style.withLegend && !m_slices.empty())
        chartFrame().addChild(legend);
}

void MultiPieChart::drawSlices(bool withBevel)
{
    const QPen border(rgba(0x000000, borderAlpha), borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto outlines = chartFrame().add<Shape>();
    for (int index = 0; const Slice& slice : m_slices) {
        // The index pairs slice and sequence because there is one slice for each sequence, in the
        // same order, or no slice at all.
        const DataSequence& sequence = dataMyCollection().getDataSequenceByIndex(index++);
        outlines->drawPath(slice.outline(), Qt::NoBrush, border);

        const auto filling = chartFrame().add<Shape>();
        filling->drawPath(slice.outline(), rgba(sequence.color(), sequence.fillingAlpha()), border);
        if (withBevel)
            filling->setFilters({bevel});
    }
}

} // namespace dozu::charts
