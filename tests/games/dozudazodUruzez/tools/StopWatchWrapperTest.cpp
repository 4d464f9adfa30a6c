/*
 * Moves a ManualClock by hand to check which whole seconds the watch reports after starts,
 * restarts and pauses.
 */
#include "games/dozudazodUruzez/tools/StopWatchWrapper.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

TEST(StopWatchWrapper, CountsWholeSecondsFromItsStartValueOnOneTimer)
{
    ManualClock clock(0);
    StopWatchWrapper watch;
    watch.continueTimer();
    clock.advance(3000);
    EXPECT_EQ(watch.time(), 0);

    watch.startTimer();
    clock.advance(900);
    watch.startTimer(120);
    clock.advance(900);
    EXPECT_EQ(watch.time(), 120);
    // Continuing a running watch must not add a second timer: 900 + 4200 ms since the restart are
    // five whole seconds, so 120 becomes 125.
    watch.continueTimer();
    clock.advance(4200);
    EXPECT_EQ(watch.time(), 125);

    watch.setOriginalTime(7);
    clock.advance(1000);
    EXPECT_EQ(watch.originalTime(), 8);
}

TEST(StopWatchWrapper, APauseKeepsTheSecondsAndLosesTheFraction)
{
    ManualClock clock(0);
    StopWatchWrapper watch;
    watch.startTimer();
    clock.advance(2900);
    // Of the 2900 ms the 900 are dropped, so the third second needs a full 1000 ms after
    // continuing.
    watch.reset();
    clock.advance(5000);
    watch.continueTimer();
    clock.advance(900);
    EXPECT_EQ(watch.time(), 2);
    clock.advance(200);
    EXPECT_EQ(watch.time(), 3);
}

} // namespace
} // namespace dozu
