#include "platform/events/Worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <semaphore>
#include <thread>

namespace dozu {
namespace {

TEST(Worker, RunsJobsOffTheUiThreadAndReportsInTheirOrderOnIt)
{
    const auto uiThread = std::this_thread::get_id();
    Worker worker;
    std::vector<std::pair<int, bool>> reports;
    Subscriptions held;
    for (int job = 0; job < 3; ++job) {
        held += worker.run<std::pair<int, bool>>(
            [job, uiThread] { return std::pair(job, std::this_thread::get_id() == uiThread); },
            [&](std::pair<int, bool> report) {
                EXPECT_EQ(std::this_thread::get_id(), uiThread);
                reports.push_back(report);
            });
    }
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, false}}));
}

TEST(Worker, ReportsNothingOnceTheSubscriptionIsGone)
{
    int reports = 0;
    auto worker = std::make_unique<Worker>();
    Subscription dropped = worker->run<int>([] { return 1; }, [&](int) { ++reports; });
    Subscriptions held;
    held += worker->run<int>([] { return 2; }, [&](int) { ++reports; });
    dropped.reset();
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_EQ(reports, 1);

    for (int job = 0; job < 3; ++job)
        held += worker->run<int>([] { return 3; }, [&](int) { ++reports; });
    held.clear();
    worker.reset();
    ASSERT_TRUE(EventLoop::settle()) << "the jobs left in line are dropped";
    EXPECT_EQ(reports, 1);
}

/// A dropped job outlives its worker unheard; only its end lets the loop settle.
TEST(Worker, HoldsUpAnExitOnlyForTheJobsThatItMayNotDrop)
{
    using namespace std::chrono_literals;
    for (const auto atExit : {Worker::AtExit::Awaited, Worker::AtExit::Dropped}) {
        const bool isDropped = atExit == Worker::AtExit::Dropped;
        SCOPED_TRACE(isDropped ? "dropped" : "awaited");
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> hasStarted = false;
        int reports = 0;
        auto worker = std::make_unique<Worker>(atExit);
        const Subscription held = worker->run<int>(
            [released, &hasStarted] {
                hasStarted = true;
                released.wait();
                return 1;
            },
            [&](int) { ++reports; });
        ASSERT_TRUE(EventLoop::runUntil([&] { return hasStarted.load(); }));

        EXPECT_EQ(EventLoop::settleForExit(50ms), isDropped);
        EXPECT_EQ(EventLoop::isDroppedWorkUnderWay(), isDropped);
        if (isDropped)
            worker.reset();
        EXPECT_FALSE(EventLoop::settle(50ms)) << "the job still runs";
        release.set_value();
        worker.reset();
        ASSERT_TRUE(EventLoop::settle());
        EXPECT_FALSE(EventLoop::isDroppedWorkUnderWay());
        if (isDropped)
            EXPECT_EQ(reports, 0) << "the job ended after its worker";
    }
}

/// The worker frees what a job held, such as a reply of megabytes, while the UI thread gives it more. The freeing of
/// the first job ends only once the test lets it, after it has handed over the second: a worker that freed under its
/// lock would keep the UI thread from handing it over until the freeing gave up.
TEST(Worker, TakesTheNextJobWhileTheLastIsFreed)
{
    using namespace std::chrono_literals;
    // When the freeing gives up; only a worker that keeps the UI thread waiting lets it come to that.
    static constexpr auto patience = 10s;
    struct SlowToFree {
        std::atomic<bool>& isFreeing;
        std::binary_semaphore& freed;
        std::atomic<bool>& hasFreed;
        ~SlowToFree()
        {
            isFreeing = true;
            (void)freed.try_acquire_for(patience);
            hasFreed = true;
        }
    };
    std::atomic<bool> isFreeing = false;
    std::atomic<bool> hasFreed = false;
    std::binary_semaphore freed(0);
    Worker worker;
    Subscriptions held;
    held +=
        worker.run<int>([slow = std::make_shared<SlowToFree>(isFreeing, freed, hasFreed)] { return 1; }, [](int) {});
    ASSERT_TRUE(EventLoop::runUntil([&] { return isFreeing.load(); }));

    held += worker.run<int>([] { return 2; }, [](int) {});
    EXPECT_FALSE(hasFreed) << "the UI thread waited for the worker to free a job";
    freed.release();
    ASSERT_TRUE(EventLoop::settle());
}

} // namespace
} // namespace dozu
