/*
 * Checks the step between ticks on horizontal and vertical axes, the ticks that a range gets from
 * it, and the half ticks between them. Ticks are multiples of the step, so they need not begin or
 * end with the range.
 */
#include "charts/util/Scale.h"

#include "charts/ChartSamples.h"

namespace dozu::charts {
namespace {

struct Case {
    Range range;
    std::vector<double> ticks;
};

TEST(ChartScale, DividesTheHorizontalAxis)
{
    const std::vector<Case> cases{
        {{1, 10}, {2, 4, 6, 8, 10}},
        {{1, 2}, {1, 1.2, 1.4, 1.6, 1.8, 2}},
        {{0, 25}, {0, 3, 6, 9, 12, 15, 18, 21, 24}},
        {{0, 10'000}, {0, 1250, 2500, 3750, 5000, 6250, 7500, 8750, 10'000}},
        {{1.01, 1.09}, {}},
    };
    for (const auto& [range, ticks] : cases)
        EXPECT_THAT(ticksOf(range, horizontalScale(range)), areAbout(ticks)) << range.high;

    EXPECT_EQ(horizontalScale({1, 5}).modulo, 0.5);
    // A second argument of 1 raises the step from 0.5 to 1, while a third of 30 lowers the step
    // for 1 to 10 from 2 to 1.
    EXPECT_EQ(horizontalScale({1, 5}, 1).modulo, 1);
    EXPECT_EQ(horizontalScale({1, 10}, 0, 30).modulo, 1);
}

TEST(ChartScale, DividesTheVerticalAxis)
{
    // A tick may lie slightly past the end: 1000 still counts for a range up to 999.5, but not for
    // one up to 999.
    const std::vector<Case> cases{
        {{8, 102}, {20, 40, 60, 80, 100}},
        {{0, 1}, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        {{0, 9}, {0, 2, 4, 6, 8}},
        {{0, 5400}, {0, 1000, 2000, 3000, 4000, 5000}},
        {{0, 999}, {0, 250, 500, 750}},
        {{0, 999.5}, {0, 250, 500, 750, 1000}},
        {{-45, 45}, {-40, -20, 0, 20, 40}},
        {{0, 0.05}, {0, 0.01, 0.02, 0.03, 0.04, 0.05}},
        {{0, 2e9}, {0, 5e8, 1e9, 1.5e9, 2e9}},
    };
    for (const auto& [range, ticks] : cases)
        EXPECT_THAT(ticksOf(range, verticalScale(range)), areAbout(ticks)) << range.high;
}

TEST(ChartScale, HalvesWideGapsInsideThePlot)
{
    const Scale ones{1, 0.001};
    // Ticks are 107 units apart at a width of 535 but only 80 at 400, which is too narrow for a
    // half tick.
    EXPECT_THAT(intermediateTicksOf({0.5, 5.5}, ones, 535), areAbout({1.5, 2.5, 3.5, 4.5}));
    EXPECT_THAT(intermediateTicksOf({0.5, 5.5}, ones, 400), areAbout({}));
    EXPECT_THAT(intermediateTicksOf({0.4, 2.6}, ones, 400), areAbout({0.5, 1.5, 2.5}));
    EXPECT_THAT(intermediateTicksOf({1.1, 1.9}, ones, 400), areAbout({}));
}

TEST(ChartScale, EndsOnEveryRange)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // These strain a loop over ticks: the width of -1e308 to 1e308 overflows, a fraction of 5e-324
    // rounds to 0 or back to itself, and near 1e17 doubles are 16 apart, so that adding a small
    // step changes nothing.
    const std::vector<Range> ranges{{0, infinity}, {-infinity, 1},  {0, std::nan("")}, {-1e300, 100},    {0, 0},
                                    {0, 5e-324},   {-1e308, 1e308}, {-5, -1},          {1e17, 1e17 + 64}};
    for (const Range range : ranges) {
        for (const Scale scale : {horizontalScale(range), verticalScale(range)}) {
            const std::vector<double> ticks = ticksOf(range, scale);
            EXPECT_LE(ticks.size(), 100u);
            EXPECT_TRUE(std::ranges::all_of(ticks, [](double tick) { return std::isfinite(tick); }));
        }
    }
}

} // namespace
} // namespace dozu::charts
