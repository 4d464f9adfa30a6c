#include "platform/events/EventLoop.h"
#include "platform/events/Worker.h"
#include "platform/time/Frames.h"
#include "platform/time/ThreadTime.h"
#include "support/device/DeviceDriver.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <thread>

namespace dozu {
namespace {

constexpr double busyMilliseconds = 300;
/// Work shows in full in the thread's own time. A sleep shows in full less the thread's own time in its turn and any
/// moment in which the thread was ready to run but waited for a processor between the readings of the turn's clocks,
/// which the kernel counts as queued, as if within the turn. With ten copies of this test beside the suite, a sleep
/// fell short by 0.6 ms at the most; this stands far from that, and far from nought, where a missed sleep would show.
constexpr double sleepShortfall = busyMilliseconds / 3;

/// Spends this much of the thread's own time, however loaded the machine is.
void keepBusy()
{
    const auto start = threadTime();
    while (threadTime() - start < std::chrono::milliseconds(qRound(busyMilliseconds))) {
    }
}

void sleepAsLong()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(qRound(busyMilliseconds)));
}

/// The calling thread, and the threads that it starts meanwhile, run on the processor that it runs on now.
struct PinnedToOneProcessor {
    PinnedToOneProcessor()
    {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        isPinned = sched_getaffinity(0, sizeof before, &before) == 0 && sched_setaffinity(0, sizeof one, &one) == 0;
    }
    PinnedToOneProcessor(const PinnedToOneProcessor&) = delete;
    PinnedToOneProcessor& operator=(const PinnedToOneProcessor&) = delete;
    ~PinnedToOneProcessor()
    {
        if (isPinned)
            sched_setaffinity(0, sizeof before, &before);
    }

    cpu_set_t before{};
    bool isPinned = false;
};

/// A freeze shows in the longest turn however far the clock moves meanwhile, and so does a wait of the UI thread's,
/// also in a call into the app and while the loop turns until something holds; waiting for another thread is no
/// freeze.
TEST(LongestTurn, IsWorkOrWaitingOnTheUiThreadInOneTurnWhateverTheClockDoes)
{
    DeviceDriver device;
    Subscriptions held;
    bool isFrameBusy = false;
    held += Frames::onEvery([&isFrameBusy] {
        if (std::exchange(isFrameBusy, false))
            keepBusy();
    });
    struct Freeze {
        const char* where;
        std::function<void()> begin;
        bool isWork;
    };
    bool hasSlept = false;
    const Freeze freezes[] = {
        {"a posted task", [&] { held += EventLoop::post(keepBusy); }, true},
        {"a frame", [&] { isFrameBusy = true; }, true},
        {"a posted task that sleeps", [&] { held += EventLoop::post(sleepAsLong); }, false},
        {"a call", [&] { device.call(keepBusy); }, true},
        {"a wait for a task that sleeps",
         [&] {
             held += EventLoop::post([&hasSlept] {
                 sleepAsLong();
                 hasSlept = true;
             });
             ASSERT_TRUE(device.waitUntil([&hasSlept] { return hasSlept; }, std::chrono::seconds(10)));
         },
         false},
    };
    for (const auto& [where, freeze, isWork] : freezes) {
        SCOPED_TRACE(where);
        device.takeLongestTurns();
        freeze();
        device.advance(61'000);
        const TurnTimer::Longest longest = device.takeLongestTurns();
        const double shortfall = isWork ? 0 : sleepShortfall;
        EXPECT_GE(longest.stoodStill, busyMilliseconds - shortfall);
        EXPECT_GE(longest.wall, longest.stoodStill);
        EXPECT_GE(isWork ? longest.ownTime : longest.waited, busyMilliseconds - shortfall);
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
    // Not the real time, which other programs stretch as they please.
    EXPECT_LT(longest.ownTime, busyMilliseconds / 3);
    EXPECT_LT(longest.stoodStill, busyMilliseconds / 3);
}

/// A program that shares the UI thread's processor stretches a turn's real time, but the app stands still no longer;
/// where the kernel does not count the time queued for a processor, nothing is excused. A sleep is caught either way.
TEST(LongestTurn, LeavesOutTheTimeInWhichOthersHadTheProcessor)
{
    const PinnedToOneProcessor pinned;
    ASSERT_TRUE(pinned.isPinned);
    std::atomic<bool> isSpinning = false;
    std::jthread other([&](const std::stop_token& stop) {
        isSpinning = true;
        while (!stop.stop_requested()) {
        }
    });
    while (!isSpinning)
        std::this_thread::yield();

    const struct {
        const char* queuedTime;
        TurnTimer::QueuedTime read;
        bool excusesLoad;
    } readings[] = {
        {"the kernel's count", TurnTimer::kernelsQueuedTime, true},
        {"none", [] { return std::nullopt; }, false},
    };
    for (const auto& [queuedTime, read, excusesLoad] : readings) {
        SCOPED_TRACE(queuedTime);
        TurnTimer turns(read);
        turns.time(keepBusy);
        const TurnTimer::Longest busy = turns.takeLongest();
        turns.time(sleepAsLong);
        const TurnTimer::Longest asleep = turns.takeLongest();

        ASSERT_GT(busy.wall, 1.5 * busyMilliseconds) << "The other program did not share the processor";
        if (excusesLoad) {
            EXPECT_LT(busy.stoodStill, 1.25 * busyMilliseconds);
            EXPECT_LT(busy.waited, 0.25 * busyMilliseconds);
        } else {
            EXPECT_EQ(busy.stoodStill, busy.wall);
        }
        EXPECT_GE(asleep.stoodStill, busyMilliseconds - sleepShortfall);
        EXPECT_GE(asleep.waited, busyMilliseconds - sleepShortfall);
    }
}

} // namespace
} // namespace dozu
