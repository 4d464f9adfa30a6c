#include "platform/events/TurnSlices.h"

#include "platform/events/EventLoop.h"
#include "platform/time/ThreadTime.h"
#include "support/device/DeviceDriver.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace dozu {
namespace {

using testing::ElementsAre;

constexpr std::chrono::milliseconds sliceTime{20};

/// Spends this much of the thread's own time.
void keepBusy(std::chrono::milliseconds time)
{
    const auto start = threadTime();
    while (threadTime() - start < time) {
    }
}

/// One turn of the event loop: what was posted before it runs, and what that posts waits for the next turn.
void turnOnce()
{
    QCoreApplication::processEvents();
}

TEST(TurnSlices, DoesWhatFitsInATurnAtOnceAndTheRestInLaterTurns)
{
    DeviceDriver device;
    TurnSlices slices(sliceTime);
    QStringList done;
    const auto piece = [&](const QString& name, std::chrono::milliseconds time) {
        return [&done, name, time](std::size_t index) {
            keepBusy(time);
            done << name + QString::number(index);
        };
    };

    slices.run({TurnSlices::each(3, piece("a", std::chrono::milliseconds(0))), TurnSlices::once([&] { done << "b"; })},
               {.onDone = [&] { done << "done"; }});
    EXPECT_THAT(done, ElementsAre("a0", "a1", "a2", "b", "done"));

    // A piece that fills a slice fills its turn, and what follows the last piece of a step waits for the next turn.
    done.clear();
    slices.run({TurnSlices::each(4, piece("c", sliceTime)), TurnSlices::once([&] { done << "d"; })},
               {.onDone = [&] { done << "done"; }});
    for (const char* const turn : {"c0", "c1", "c2", "c3", "d done"}) {
        EXPECT_EQ(done.join(' ').toStdString(), turn);
        done.clear();
        turnOnce();
    }
    EXPECT_THAT(done, ElementsAre());
    EXPECT_FALSE(slices.isRunning());
}

TEST(TurnSlices, EndsWithoutAWordWhenStoppedAndDropsWhatFollowsAFailure)
{
    DeviceDriver device;
    TurnSlices slices(sliceTime);
    QStringList done;
    const TurnSlices::Handlers handlers{
        .onDone = [&] { done << "done"; },
        .onFailure = [&](const std::exception& failure) { done << failure.what(); },
    };
    const auto slow = TurnSlices::each(2, [&](std::size_t) { keepBusy(sliceTime); });

    // A step may stop the work that it belongs to, as freeing a game that is being built does.
    slices.run({slow, TurnSlices::once([&] { slices.stop(); }), TurnSlices::once([&] { done << "after the stop"; })},
               handlers);
    device.settle();
    EXPECT_TRUE(done.isEmpty());
    EXPECT_FALSE(slices.isRunning());

    slices.run({slow, TurnSlices::once([] { throw std::runtime_error("broken"); }),
                TurnSlices::once([&] { done << "after the failure"; })},
               handlers);
    device.settle();
    EXPECT_THAT(done, ElementsAre("broken"));
}

} // namespace
} // namespace dozu
