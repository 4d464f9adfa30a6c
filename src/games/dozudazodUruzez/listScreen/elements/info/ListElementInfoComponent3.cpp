/*
 * Turns a puzzle's five star counts into a bar chart and shows that as an image under a title tab.
 * The counts are read on every call but drawn only when they differ from the last ones. Two label
 * functions are handed to the chart, one for the stars and one for the numbers of ratings.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoComponent3.h"

#include "charts/barChart/MultiVBarChart.h"
#include "games/dozudazodUruzez/listScreen/elements/ChartImage.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/Escape.h"

namespace dozu {
namespace {

using StarCounts = ListElementInfoComponent3::StarCounts;

constexpr int titleEntry = 8;
constexpr double chartHeight = 210;
constexpr double bottomPadding = 10;
constexpr QRgb barTopColor = 0x363636;
constexpr charts::BarSpacing barSpacing{.spaceInbetweenBargroups = 0.45};

StarCounts starCountsOf(const APuzzleObject& puzzle)
{
    // The counts arrive as doubles and are brought into the range of int, with nothing below 0.
    const auto count = [](double stars) { return clampedInteger(stars, 0, std::numeric_limits<int>::max()); };
    return {count(puzzle.stars1()), count(puzzle.stars2()), count(puzzle.stars3()), count(puzzle.stars4()),
            count(puzzle.stars5())};
}

charts::ChartDataCollection createDataCollection(const StarCounts& counts)
{
    std::vector<charts::DataPoint> points;
    // The x value counts along with the loop, from 1 to 5, so the order in `starCountsOf` decides
    // which bar is whose.
    for (double stars = 1; const double count : counts)
        points.push_back({stars++, count});
    charts::ChartDataCollection data;
    data.addDataSequence({std::move(points), palette::black, {}, {.thickness = 0, .additionalColor = barTopColor}});
    return data;
}

QString axisXHappyFct(double stars)
{
    // Entry 0 is the word for exactly one star, entry 1 the word for the others.
    return numberText(stars) + ' ' + TextHandler::text("rating", stars == 1 ? 0 : 1);
}

} // namespace

QString ListElementInfoComponent3::achsenY(double count)
{
    constexpr double thousand = 1e3;
    constexpr double million = 1e6;
    // The suffix is chosen by the rounded value: 1000.001 becomes 1000, which is not above a
    // thousand and stays plain. 12340 reads "12.34k" and 2500000 reads "2.5M".
    const double value = roundToDecimals(count, 2);
    if (value > million)
        return numberText(roundToDecimals(value / million, 5)) + 'M';
    if (value > thousand && value < million)
        return numberText(roundToDecimals(value / thousand, 2)) + 'k';
    return numberText(value);
}

void ListElementInfoComponent3::setmeup(double width, const APuzzleObject& puzzle)
{
    setWidth(width);
    const StarCounts counts = starCountsOf(puzzle);
    // Stores the new counts and compares the old ones in one step. The optional is empty at first,
    // so a puzzle with five zeros still gets its chart.
    if (std::exchange(m_oldStars, counts) == counts)
        return;

    clearContent();
    addTitle(TextHandler::text("optionsHeaderText", titleEntry));
    const auto chart = std::make_shared<charts::MultiVBarChart>(
        QSizeF(width - ChartImage::sideMargins, chartHeight), createDataCollection(counts),
        charts::AxesStyle{.xAxisFct = axisXHappyFct, .yAxisFct = achsenY}, barSpacing);
    const auto image = add<ChartImage>(*chart, TextureFormat::Bgra32);
    image->setPosition(ChartImage::left, contentTop);
    // Taken from the finished image rather than from `chartHeight`.
    setHeight(contentTop + image->height() + ChartImage::gapBelow + bottomPadding);
}

} // namespace dozu
