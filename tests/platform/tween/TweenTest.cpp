/*
 * Drives one tween by a hand-moved clock and checks the values and the finish that its callbacks
 * report. The fixture's motion runs from 100 to 420 in one second and writes into `value` and
 * `finishes`, which the tests then read.
 */
#include "platform/tween/Tween.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class TweenTest : public testing::Test {
protected:
    Tween::Motion motion(Easing easing = Easing::Linear)
    {
        return {100, 420, 1, easing, [this](double now) { value = now; }, [this] { ++finishes; }};
    }

    ManualClock clock{0};
    std::unique_ptr<Tween> tween = std::make_unique<Tween>();
    double value = 0;
    int finishes = 0;
};

TEST_F(TweenTest, FollowsItsEasingAndEndsExactly)
{
    // At half time the eased share of the 320 units is 0.5, 0.75 (1 - 0.5^2), 0.96875 (1 - 0.5^5)
    // or 0.03125 (0.5^5): StrongOut gives 100 + 310 = 410.
    const std::pair<Easing, double> halfWay[] = {
        {Easing::Linear, 260}, {Easing::RegularOut, 340}, {Easing::StrongOut, 410}, {Easing::StrongIn, 110}};
    for (const auto& [easing, expected] : halfWay) {
        finishes = 0;
        tween->start(motion(easing));
        EXPECT_EQ(value, 100);
        clock.advance(500);
        EXPECT_NEAR(value, expected, 1e-6);
        clock.advance(500);
        EXPECT_EQ(value, 420);
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(tween->isPlaying());
    }
}

TEST_F(TweenTest, KeepsItsTimingWhenRetargetedAndSendsNoFinishWhenStopped)
{
    tween->start(motion());
    clock.advance(250);
    tween->setTo(200);
    clock.advance(250);
    tween->stop();
    clock.advance(1000);
    // Half of the new way from 100 to 200: the new target keeps the start value and the time
    // already run.
    EXPECT_NEAR(value, 150, 1e-6);
    EXPECT_NEAR(tween->elapsedSeconds(), 0.5, 1e-6);
    EXPECT_EQ(finishes, 0);
}

TEST_F(TweenTest, MayBeDestroyedFromAnyChange)
{
    // The tween dies in the first change, on the way, or in the last change before its finish.
    for (const double fatalValue : {100, 200, 420}) {
        tween = std::make_unique<Tween>();
        Tween::Motion fatal = motion();
        fatal.onChange = [&](double now) {
            if (now >= fatalValue)
                tween.reset();
            value = now;
        };
        tween->start(fatal);
        clock.advance(2000);
        EXPECT_NEAR(value, fatalValue, 6);
        EXPECT_EQ(finishes, 0);
    }
}

TEST_F(TweenTest, MayBeRestartedFromItsFinish)
{
    tween->start({.seconds = 0, .onFinish = [&] { tween->start(motion()); }});
    clock.advance(500);
    EXPECT_TRUE(tween->isPlaying());
    clock.advance(600);
    // Only the second motion counts its finish, 1,100 ms being enough for its one second.
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace dozu
