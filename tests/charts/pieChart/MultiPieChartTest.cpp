/*
 * Feeds one single-valued sequence per slice into a pie chart and checks the angles, the painted
 * pixels and the places of the legend. Angles are in degrees, start at 15 and run counterclockwise
 * around the centre at (210, 110). The bevel is off by default in pieOf, so that slices show their
 * plain colours.
 */
#include "charts/pieChart/MultiPieChart.h"

#include "charts/ChartSamples.h"

namespace dozu::charts {
namespace {

constexpr std::array<QRgb, 2> colors{0xFF0000, 0x0000FF};

auto pieOf(const std::vector<double>& values, PieStyle style = {.withBevel = false})
{
    ChartDataCollection data;
    // The colour is looked up before the sequence is added, so the first value gets entry 0; a
    // third value would throw.
    for (const double value : values)
        data.addDataSequence({{DataPoint{value}}, colors.at(data.length()), "Share", {.fillingAlpha = 1}});
    return std::make_shared<MultiPieChart>(QSizeF(420, 220), std::move(data), style);
}

std::vector<double> anglesOf(const MultiPieChart& pie)
{
    std::vector<double> angles;
    for (const Slice& slice : pie.slices())
        angles.insert(angles.end(), {slice.start, slice.sweep});
    return angles;
}

TEST(PieChart, SharesOutTheFullTurn)
{
    EXPECT_THAT(anglesOf(*pieOf({6, 4})), areAbout({15, 216, 231, 144}));
    EXPECT_THAT(anglesOf(*pieOf({3})), areAbout({15, 360}));
    EXPECT_THAT(anglesOf(*pieOf({0, 4})), areAbout({15, 0, 15, 360}));
    // The total is 4, so -1 turns back by 90 degrees, and the 450 degrees for 5 are capped at a
    // full turn.
    EXPECT_THAT(anglesOf(*pieOf({-1, 5})), areAbout({15, -90, -75, 360}));
}

TEST(PieChart, DrawsNothingWithoutAPositiveFiniteTotal)
{
    // The sum of the fourth pair overflows to infinity, and that of the last is not a number.
    for (const auto& values : {std::vector{0.0, 0.0}, {-4, 4}, {-4, 1}, {1e308, 1e308}, {std::nan(""), 1}})
        EXPECT_TRUE(pieOf(values)->localBounds().isEmpty()) << values.front();
}

TEST(PieChart, PaintsCounterClockwiseAndNamesEachSliceOnItsSide)
{
    const auto pie = pieOf({6, 4});
    const QImage picture = pictureOf(*pie);
    EXPECT_EQ(picture.pixel(210, 24), 0xFFFF0000u);
    EXPECT_EQ(picture.pixel(210, 196), 0xFF0000FFu);
    // This point lies at about 4 degrees, still in the second slice, which runs from 231 to 375.
    EXPECT_EQ(picture.pixel(290, 105), 0xFF0000FFu);
    EXPECT_EQ(picture.pixel(303, 110), 0u);
    // The arms of the two leader lines.
    EXPECT_EQ(picture.pixel(210 - 70, 110 - 87), 0xCC000000u);
    EXPECT_EQ(picture.pixel(210 + 70, 110 + 86), 0xCC000000u);

    // The slices' middles at 123 and 303 degrees put the first name at the upper left and the
    // second at the lower right.
    const LegendElement& left = pie->legends().element(0);
    const LegendElement& right = pie->legends().element(1);
    EXPECT_THAT((std::vector{left.x() + left.width(), left.y(), right.x(), right.y()}),
                areAbout({-86.10, -95.38, 83.10, 77.38}, 0.01));
}

TEST(PieChart, TakesABevelAndDoesWithoutItsLegend)
{
    const auto pie = pieOf({1}, {.withLegend = false});
    EXPECT_NEAR(pie->width(), 182, 0.1);
    const QImage picture = pictureOf(*pie);
    EXPECT_GT(qGreen(picture.pixel(210 - 62, 110 - 62)), 10);
    EXPECT_LT(qRed(picture.pixel(210 + 61, 110 + 61)), 245);
}

} // namespace
} // namespace dozu::charts
