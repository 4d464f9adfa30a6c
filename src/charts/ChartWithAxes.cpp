/*
 * Turns value ranges into ticks, labels and a grid, and maps values to plot positions for the
 * subclasses. The ranges that a subclass sets feed calculateModulos(), its scales feed
 * calculateAxesTicks(), and those ticks feed drawAxis(). The plot size starts as the chart's whole
 * size and shrinks in drawAxis() once the labels are measured. Sequences must therefore be drawn
 * after that call, because plotX() and plotY() depend on the final size.
 */
#include "charts/ChartWithAxes.h"

#include "platform/overlay/Label.h"

#include <QtMath>

#include <cmath>

namespace dozu::charts {
namespace {

constexpr double labelSize = 14;
constexpr double labelHeight = 20;
constexpr double yLabelGap = 10;
constexpr double yLabelRise = 11;
constexpr double xLabelGap = 8;
constexpr double xLabelSpacing = 6;
/// How much wider than its text box an x label counts.
constexpr double xLabelPadding = 1;
constexpr double slantedLabelShift = 12;
/// From this slant on, x labels pass one another.
constexpr double steepSlantDegrees = 30;

constexpr QRgb backgroundColor = 0xFFFFFF;
constexpr double backgroundAlpha = 0.9;
constexpr double gridLineWidth = 2;
constexpr double gridAlpha = 0.2;
constexpr double intermediateGridAlpha = 0.1;
constexpr double axisAlpha = 0.4;
constexpr double markAlpha = 0.6;
constexpr double markLength = 6;
constexpr double intermediateMarkLength = 3;

// Sorting happens before the base class takes the data, because Chart gives only const access to
// it afterwards.
ChartDataCollection sortedByX(ChartDataCollection data)
{
    data.sortByX();
    return data;
}

double widestOf(const std::vector<std::shared_ptr<Label>>& labels)
{
    double widest = 0;
    for (const auto& label : labels)
        widest = std::max(widest, label->width());
    return widest;
}

} // namespace

ChartWithAxes::ChartWithAxes(QSizeF size, ChartDataCollection data, AxesStyle style, const char* refusal)
    : Chart(sortedByX(std::move(data)), refusal)
    , m_style(std::move(style))
    , m_plotSize(size)
{
    // The legend reads the sequences, which the Chart base has already stored. It must be set
    // here, since activeSequences(), and with it both extents, asks the legend.
    setLegend(std::make_shared<Legend>(static_cast<const IChartTarget&>(*this)));
}

std::vector<int> ChartWithAxes::activeSequences() const
{
    std::vector<int> indexes;
    for (int index = 0; index < dataMyCollection().length(); ++index) {
        if (legends().isActive(index))
            indexes.push_back(index);
    }
    return indexes;
}

Range ChartWithAxes::xExtent() const
{
    // Points that all lie at x = 5 give 5 to 6. The bar chart also takes its slot width from this
    // span when it finds no distance between points.
    const Range extent = extentOf(&DataPoint::x);
    return extent.span() > 0 ? extent : Range{extent.low, extent.low + 1};
}

Range ChartWithAxes::yExtent() const
{
    return extentOf(&DataPoint::y);
}

Range ChartWithAxes::extentOf(double (DataPoint::*coordinate)() const) const
{
    Range extent;
    for (const int index : activeSequences()) {
        for (const DataPoint& point : dataMyCollection().getDataSequenceByIndex(index).entries())
            extent.include((point.*coordinate)());
    }
    return extent;
}

void ChartWithAxes::calculateModulos(double minModuloX)
{
    // The scales keep the range of this moment. The bar chart widens its x range afterwards, and
    // its ticks then use the wider range with the earlier scale.
    m_xScale = horizontalScale(m_xRange, minModuloX, m_style.xRotation);
    m_yScale = verticalScale(m_yRange, m_style.xRotation);
}

void ChartWithAxes::calculateAxesTicks()
{
    m_xTicks = ticksOf(m_xRange, m_xScale);
    m_yTicks = ticksOf(m_yRange, m_yScale);
    // The width passed here is still that of the whole chart, as no labels have been taken off
    // yet.
    m_smallxTicks = intermediateTicksOf(m_xRange, m_xScale, m_plotSize.width());
}

void ChartWithAxes::drawAxis()
{
    const bool isLabelled = m_style.xAxisFct && m_style.yAxisFct;
    // Labels come first because they shrink the plot, which sizes the background, and because they
    // decide which x ticks the grid draws as intermediate. The background precedes the grid, which
    // is drawn over it in the same shape.
    if (isLabelled)
        drawLabels();
    m_axes->drawRect({QPointF(), m_plotSize}, rgba(backgroundColor, backgroundAlpha));
    if (isLabelled)
        drawGrid();
}

void ChartWithAxes::addMarker(std::shared_ptr<ChartSelectObject> marker, const DataPoint& point, QPointF position)
{
    marker->setDataPoint(point);
    marker->setPosition(position);
    chartFrame().addChild(marker);
    m_points.push_back(std::move(marker));
}

ChartWithAxes::Labels ChartWithAxes::makeLabels(const std::vector<double>& ticks, const AxisFormatter& format) const
{
    Labels labels;
    for (const double tick : ticks) {
        const TextFormat textFormat{.size = labelSize, .color = m_style.textColor};
        labels.push_back(std::make_shared<Label>(format(tick), textFormat));
        labels.back()->setHeight(labelHeight);
    }
    return labels;
}

void ChartWithAxes::drawLabels()
{
    const Labels xLabels = makeLabels(m_xTicks, m_style.xAxisFct);
    const Labels yLabels = makeLabels(m_yTicks, m_style.yAxisFct);

    const double slant = qDegreesToRadians(m_style.xRotation);
    const double slantedExtra = (widestOf(xLabels) + xLabelPadding - labelHeight) * std::sin(slant);
    const double sideMargin = widestOf(yLabels) + yLabelGap;
    // With no slant and a widest y label of 30, the side margin is 40, so the plot loses 80 in
    // width and 8 + 20 = 28 in height. A slant also takes off the sine's share of the widest x
    // label beyond one label height.
    m_plotSize -= {2 * sideMargin, xLabelGap + labelHeight + slantedExtra};
    chartFrame().setX(sideMargin);

    placeYLabels(yLabels);
    placeXLabels(xLabels, sideMargin);
}

void ChartWithAxes::placeYLabels(const Labels& left)
{
    // Each label object has one position, so the right side needs a set of its own.
    const Labels right = makeLabels(m_yTicks, m_style.yAxisFct);
    for (std::size_t i = 0; i < m_yTicks.size(); ++i) {
        const double top = plotY(m_yTicks[i]) - yLabelRise;
        left[i]->setPosition(-yLabelGap - left[i]->width(), top);
        right[i]->setPosition(m_plotSize.width() + yLabelGap, top);
        m_axesLabels->addChild(left[i]);
        m_axesLabels->addChild(right[i]);
    }
}

/// A label that would crowd its neighbour or leave the chart is left out, and its tick becomes an intermediate one.
void ChartWithAxes::placeXLabels(const Labels& labels, double sideMargin)
{
    const double sine = std::sin(qDegreesToRadians(m_style.xRotation));
    const double cosine = std::cos(qDegreesToRadians(m_style.xRotation));
    // The least distance between the left edges of neighbouring labels. Without a slant and with a
    // widest label of 39 it is 40 + 6 = 46, so ticks 40 apart keep every second label if all are
    // equally wide.
    const double pitch = std::round(cosine * (widestOf(labels) + xLabelPadding) + xLabelSpacing);
    // Empties the member, which the loop refills with the ticks that keep their labels.
    const std::vector<double> ticks = std::exchange(m_xTicks, {});

    const Label* previous = nullptr;
    bool isPastTheEnd = false;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        Label& label = *labels[i];
        const double width = label.width() + xLabelPadding;
        // How far the label starts to the left of its tick. Unslanted, a width of 40 gives 20,
        // which centres it; at 30 degrees a width of 60 gives about 52 + 3 = 55, so the text ends
        // near the tick.
        const double reach = sine == 0 ? width / 2 : width * cosine + slantedLabelShift * sine * sine;
        label.setPosition(plotX(ticks[i]) - reach, m_plotSize.height() + xLabelGap + width * sine);

        const bool isBeforeTheStart = !previous && label.x() < -sideMargin;
        const bool isCrowded = previous && previous->x() + pitch > label.x();
        // On a steep slant a crowded label may stay, unless it repeats the text of the label it is
        // measured against.
        const bool passes = isCrowded && m_style.xRotation >= steepSlantDegrees && label.text() != previous->text();
        // Once one label runs past the right margin, all later ones are dropped too.
        if (!isBeforeTheStart && !isCrowded && label.x() + width * cosine > m_plotSize.width() + sideMargin)
            isPastTheEnd = true;

        if (isBeforeTheStart || isPastTheEnd || (isCrowded && !passes)) {
            m_smallxTicks.push_back(ticks[i]);
            continue;
        }
        m_xTicks.push_back(ticks[i]);
        m_axesLabels->addChild(labels[i]);
        // A crowded label that stays does not become the reference, so the next one is still
        // measured against the last uncrowded label.
        if (!isCrowded)
            previous = &label;
    }
}

void ChartWithAxes::drawGrid()
{
    const auto pen = [this](double alpha) {
        return QPen(rgba(m_style.lineColor, alpha), gridLineWidth, Qt::SolidLine, Qt::FlatCap);
    };
    const auto across = [&](double y, double alpha) { m_axes->drawLine({0, y}, {m_plotSize.width(), y}, pen(alpha)); };
    const auto down = [&](const std::vector<double>& ticks, double top, double length, double alpha) {
        for (const double tick : ticks)
            m_axes->drawLine({plotX(tick), top}, {plotX(tick), top + length}, pen(alpha));
    };

    const double bottom = m_plotSize.height();
    for (const double tick : m_yTicks)
        across(plotY(tick), gridAlpha);
    down(m_xTicks, 0, bottom, gridAlpha);
    down(m_smallxTicks, 0, bottom, intermediateGridAlpha);
    // This line marks the plot's bottom edge, not the value 0, which may lie higher when the range
    // has negative values.
    across(bottom, axisAlpha);
    down(m_xTicks, bottom, markLength, markAlpha);
    down(m_smallxTicks, bottom, intermediateMarkLength, markAlpha);
}

} // namespace dozu::charts
