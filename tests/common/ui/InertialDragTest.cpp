/*
 * Drives an inertial drag frame by frame: dragBy and step for each movement, then release, after
 * which step coasts on. Coasting counts frames, while the way back that settleWithin starts
 * follows the clock, which the tests move by hand.
 */
#include "common/ui/InertialDrag.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

using Outcome = TransformGesture::Outcome;

struct Content {
    // The callbacks hold the address of this object, so it must not be copied or moved.
    explicit Content(InertialDrag::Sampling sampling = InertialDrag::Sampling::Averaged)
        : drag([this] { return position; }, [this](double value) { position = value; }, sampling)
    {
    }

    /// Drags by one distance per frame and lets go.
    void flick(std::initializer_list<double> distances, Outcome outcome = Outcome::Ended)
    {
        for (const double distance : distances) {
            drag.dragBy(distance);
            drag.step();
        }
        drag.release(outcome);
    }

    double coastOneFrame()
    {
        const double before = position;
        drag.step();
        return position - before;
    }

    double position = 100;
    InertialDrag drag;
};

TEST(InertialDrag, CoastsOnWithTheAveragedSpeedAndComesToRest)
{
    Content content;
    content.flick({8, 16});
    EXPECT_EQ(content.position, 124);
    // The average takes half of the old speed and half of the new movement: 4 after 8, then 10
    // after 16. Each frame takes off a tenth before it moves, which gives 9, then 8.1, and about
    // 90 in all.
    EXPECT_DOUBLE_EQ(content.coastOneFrame(), 9);
    EXPECT_NEAR(content.coastOneFrame(), 8.1, 1e-9);

    for (int frame = 0; frame < 100; ++frame)
        content.drag.step();
    EXPECT_NEAR(content.position, 214, 0.1);
    EXPECT_EQ(content.coastOneFrame(), 0);
}

TEST(InertialDrag, ACancelledFlickStopsAndOnlySettles)
{
    ManualClock clock(0);
    Content content;
    content.flick({8, 16}, Outcome::Cancelled);
    EXPECT_EQ(content.position, 124);
    EXPECT_EQ(content.coastOneFrame(), 0);

    content.drag.settleWithin(0, 100);
    clock.advance(700);
    EXPECT_EQ(content.position, 100);
}

TEST(InertialDrag, TheLatestMovementCountsUnlessTheFingerRests)
{
    Content flicked(InertialDrag::Sampling::Latest);
    flicked.flick({8, 20});
    EXPECT_DOUBLE_EQ(flicked.coastOneFrame(), 18);

    Content held(InertialDrag::Sampling::Latest);
    held.flick({8, 20, 0});
    // The resting frame averages 20 with 0, and 10 less a tenth is 9.
    EXPECT_DOUBLE_EQ(held.coastOneFrame(), 9);
}

TEST(InertialDrag, EasesBackFromBeyondAnEndOnceReleasedAndCanBeCaught)
{
    ManualClock clock(0);
    Content content;
    content.drag.dragBy(60);
    content.drag.step();
    // While the finger still holds the content, this call must not start the way back.
    content.drag.settleWithin(0, 100);
    EXPECT_FALSE(content.drag.isEasing());

    content.drag.release(Outcome::Ended);
    content.drag.settleWithin(0, 100);
    EXPECT_EQ(content.coastOneFrame(), 0);
    clock.advance(350);
    // Half of the time leaves a 32nd of the distance, the fifth power of one half.
    EXPECT_NEAR(content.position, 100 + 60.0 / 32, 0.6);

    content.drag.dragBy(-150);
    const double caught = content.position;
    clock.advance(350);
    EXPECT_EQ(content.position, caught);

    content.drag.release(Outcome::Ended);
    content.drag.settleWithin(0, 100);
    clock.advance(750);
    // The drag by -150 from about 102 led below 0, so this time the content returns to the other
    // end.
    EXPECT_EQ(content.position, 0);
}

} // namespace
} // namespace dozu
