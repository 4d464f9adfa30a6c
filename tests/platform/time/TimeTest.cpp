/*
 * Checks timers, frames, deferred release and random numbers, mostly under a clock that moves only
 * when told to. Advancing that clock runs whatever falls due on the way, each at its own moment.
 * Two tests use real time and turn the event loop until something happens.
 */
#include "platform/events/EventLoop.h"
#include "platform/events/Lifetime.h"
#include "platform/time/Clock.h"
#include "platform/time/Frames.h"
#include "platform/time/Random.h"
#include "platform/time/Timer.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using testing::ElementsAre;

TEST(Timer, FiresEachAtItsOwnMoment)
{
    ManualClock clock(1000);
    std::vector<double> moments;
    const auto note = [&] { moments.push_back(Clock::now()); };
    Timer once;
    Timer repeating;
    Timer stopped;
    once.start(10, note);
    // A second start replaces the first, so this timer fires at 1250 and not at 1010.
    once.start(250, note);
    repeating.startRepeating(100, note);
    stopped.start(50, note);
    stopped.stop();

    // Stops one millisecond short of the repeating timer's next moment, 1400.
    clock.advance(399);
    EXPECT_THAT(moments, ElementsAre(1100, 1200, 1250, 1300));
    EXPECT_EQ(Clock::now(), 1399);
    EXPECT_FALSE(once.isRunning());
    EXPECT_TRUE(repeating.isRunning());
}

TEST(Timer, MayBeRearmedAndDestroyedFromItsCallback)
{
    ManualClock clock(0);
    auto timer = std::make_unique<Timer>();
    std::vector<double> moments;
    timer->start(10, [&] {
        EXPECT_FALSE(timer->isRunning());
        timer->startRepeating(20, [&] {
            // The timer destroys itself while its callback runs, and the callback still uses its
            // captures afterwards, so the timer must keep it alive until it returns. Nothing fires
            // after 10 + 20 = 30.
            timer.reset();
            moments.push_back(Clock::now());
        });
        moments.push_back(Clock::now());
    });
    clock.advance(1000);
    EXPECT_THAT(moments, ElementsAre(10, 30));
}

TEST(Frames, RunSixtyTimesASecondInPhaseOrder)
{
    ManualClock clock(0);
    // The listeners are added in another order than they run in: tweens, steps, drawing.
    std::string order;
    const Subscription drawing = Frames::onEvery([&] { order += 'd'; }, Frames::Phase::Drawing);
    const Subscription steps = Frames::onEvery([&] { order += 's'; });
    const Subscription tweens = Frames::onEvery([&] { order += 't'; }, Frames::Phase::Tweens);
    for (std::size_t frame = 1; frame <= 600; ++frame) {
        clock.advance(1000.0 / 60);
        // Every advance of a sixtieth of a second must bring exactly one frame, so rounding errors
        // may not add up to a lost or doubled one.
        ASSERT_EQ(order.size(), 3 * frame);
    }
    EXPECT_EQ(order.substr(0, 6), "tsdtsd");
    EXPECT_EQ(Clock::now(), 10'000);
}

TEST(Frames, ReleaseWhatWasRetiredEvenWithoutListeners)
{
    auto object = std::make_shared<int>();
    const std::weak_ptr<int> observer = object;
    retire(std::move(object));
    // A retired object lives on until the loop turns, so code still using it can finish.
    EXPECT_FALSE(observer.expired());
    EXPECT_TRUE(EventLoop::runUntil([&] { return observer.expired(); }));
}

TEST(Frames, LateClockCatchesUpALittleAndDrawsOnce)
{
    std::string order;
    const Subscription steps = Frames::onEvery([&] { order += 's'; });
    const Subscription drawing = Frames::onEvery([&] { order += 'd'; }, Frames::Phase::Drawing);
    const double stallEnd = Clock::ticks() + 150;
    // Waits without turning the loop, so that about nine frames are missed. Five steps are made up
    // for, followed by one drawing.
    while (Clock::ticks() < stallEnd) {
    }
    ASSERT_TRUE(EventLoop::runUntil([&] { return !order.empty(); }));
    EXPECT_EQ(order.substr(0, 6), "sssssd");
}

TEST(Random, RepeatsAfterTheSameSeed)
{
    const auto drawAfter = [](std::uint64_t seed) {
        Random::seed(seed);
        return std::array{Random::next(), Random::next()};
    };
    EXPECT_EQ(drawAfter(7), drawAfter(7));
    EXPECT_NE(drawAfter(7), drawAfter(8));
}

} // namespace
} // namespace dozu
