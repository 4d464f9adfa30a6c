#include "platform/events/EventLoop.h"
#include "platform/events/Worker.h"
#include "platform/time/Frames.h"
#include "platform/time/ThreadTime.h"
#include "support/device/DeviceDriver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

constexpr double busyMilliseconds = 300;

/// Spends this much of the thread's own time, however loaded the machine is.
void keepBusy()
{
    const auto start = threadTime();
    while (threadTime() - start < std::chrono::milliseconds(qRound(busyMilliseconds))) {
    }
}

/// A freeze shows in the longest turn however far the clock moves meanwhile; waiting for another thread is no freeze.
TEST(LongestTurn, IsWorkOnTheUiThreadInOneTurnWhateverTheClockDoes)
{
    DeviceDriver device;
    Subscriptions held;
    bool isFrameBusy = false;
    held += Frames::onEvery([&isFrameBusy] {
        if (std::exchange(isFrameBusy, false))
            keepBusy();
    });
    const std::pair<const char*, std::function<void()>> freezes[] = {
        {"a posted task", [&] { held += EventLoop::post(keepBusy); }},
        {"a frame", [&] { isFrameBusy = true; }},
    };
    for (const auto& [where, freeze] : freezes) {
        SCOPED_TRACE(where);
        device.takeLongestTurns();
        freeze();
        device.advance(61'000);
        const TurnTimer::Longest longest = device.takeLongestTurns();
        EXPECT_GE(longest.ownTime, busyMilliseconds);
        // The two clocks are read one after the other.
        constexpr double readingGap = 1;
        EXPECT_GE(longest.wall, longest.ownTime - readingGap);
    }

    Worker worker;
    const Subscription waiting = worker.run<int>(
        [] {
            keepBusy();
            return 0;
        },
        [](int) {});
    device.settle();
    const TurnTimer::Longest longest = device.takeLongestTurns();
    EXPECT_LT(longest.ownTime, busyMilliseconds / 3);
    EXPECT_LT(longest.wall, busyMilliseconds);
}

} // namespace
} // namespace dozu
