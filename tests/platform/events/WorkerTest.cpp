#include "platform/events/Worker.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace dozu
