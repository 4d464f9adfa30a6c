#include "games/dozudazodUruzez/backend/DownloadQueue.h"

#include "platform/time/ThreadTime.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

TEST(DownloadQueue, ABatchTakesTheNewestLanguageFromTheNewestTwentyFiveEntries)
{
    DownloadQueue queue;
    for (int id = 1; id <= 30; ++id)
        queue.add(id % 3 == 0 ? "DE" : "EN", id);
    queue.add("EN", 1);
    EXPECT_EQ(queue.nextBatch().language, "DE");
    EXPECT_THAT(queue.nextBatch().ids, testing::ElementsAre(30, 27, 24, 21, 18, 15, 12, 9, 6));

    EXPECT_TRUE(queue.remove(30));
    EXPECT_FALSE(queue.remove(30));
    EXPECT_EQ(queue.nextBatch().language, "EN");
    EXPECT_EQ(queue.size(), 29);
}

/// A batch is made from the newest end of the queue and taken off it there, so that the reply to it costs as little
/// behind a queue as long as the longest catalogue as behind a short one.
TEST(DownloadQueue, ABatchLeavesALongQueueWithoutAWalkThroughIt)
{
    // As many ids as a catalogue at its limit holds.
    constexpr int longQueue = 190'000;
    // A walk through the queue for each id of the batch took 230 ms of the thread under the sanitizers; taking them
    // off its newest end takes 0.1 ms, and no more than 0.22 ms beside a full run of the tests.
    constexpr double budget = 10;
    DownloadQueue queue;
    queue.reserve(longQueue);
    for (int id = 0; id < longQueue; ++id)
        queue.add("EN", id);

    const auto start = threadTime();
    const DownloadQueue::Batch batch = queue.nextBatch();
    int removed = 0;
    for (const double id : batch.ids)
        removed += queue.remove(id) ? 1 : 0;
    const double took = std::chrono::duration<double, std::milli>(threadTime() - start).count();
    EXPECT_LT(took, budget);
    EXPECT_EQ(removed, DownloadQueue::largestBatch);
    EXPECT_EQ(queue.size(), longQueue - DownloadQueue::largestBatch);
    EXPECT_EQ(queue.nextBatch().ids.front(), longQueue - DownloadQueue::largestBatch - 1);
}

} // namespace
} // namespace dozu
