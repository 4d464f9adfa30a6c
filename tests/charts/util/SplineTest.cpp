#include "charts/util/Spline.h"

#include "charts/ChartSamples.h"

namespace dozu::charts {
namespace {

TEST(Spline, IsTheNaturalCubicThroughItsValues)
{
    // The second derivatives are 0, -3, 0 in the first case and 0, -400, 400, 0 in the second.
    EXPECT_THAT(interpolate({0, 1, 0}, 5), areAbout({0, 0.6875, 1, 0.6875, 0}));
    EXPECT_THAT(interpolate({0, 100, 0, 100}, 7), areAbout({0, 75, 100, 50, 0, 25, 100}));
    EXPECT_THAT(interpolate({1, 2, 3}, 5), areAbout({1, 1.5, 2, 2.5, 3}));
}

TEST(Spline, LeavesTooFewValuesAlone)
{
    EXPECT_THAT(interpolate({7}, 50), areAbout({7}));
    EXPECT_THAT(interpolate({7, 9}, 50), areAbout({7, 9}));
    EXPECT_THAT(interpolate({7, 9, 4}, 1), areAbout({4}));
}

} // namespace
} // namespace dozu::charts
