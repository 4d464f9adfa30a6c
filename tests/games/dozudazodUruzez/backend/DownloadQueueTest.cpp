#include "games/dozudazodUruzez/backend/DownloadQueue.h"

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

} // namespace
} // namespace dozu
