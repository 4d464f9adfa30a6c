#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "support/stores/BackendDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

const QStringList finished{"puzzlesUpdated", "resort in place", "resort providers"};
const QStringList stopped{"puzzlesUpdated", "resort"};

QByteArray catalogueOf(const std::vector<int>& ids)
{
    QString body = QString("language=EN&puzzlesFoundNo=%1").arg(ids.size());
    for (int index = 0; const int id : ids)
        body += QString("&p%1uzzle=%2").arg(index++).arg(id);
    return body.toUtf8();
}

QByteArray batchOf(int id, const QString& xml = "<dozudazodUruzez/>")
{
    return QString("language=EN&puzzle0id=%1&puzzle0xml=%2&puzzle0width=1&puzzle0height=1&puzzle0publishDate=5&"
                   "provider0id=1")
        .arg(id)
        .arg(xml)
        .toUtf8();
}

class PuzzleDownloaderTest : public testing::Test, public BackendDriver {
protected:
    PuzzleDownloaderTest()
        : BackendDriver({.puzzles = 50})
    {
    }

    std::size_t batchesSent() const { return server.requests(endpoint::puzzles).size(); }
};

TEST_F(PuzzleDownloaderTest, DownloadsInBatchesOfTwentyFiveNewestFirstAndOnlyOnce)
{
    EXPECT_EQ(refresh(), finished);
    const auto batches = server.requests(endpoint::puzzles);
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[0].parameterText, "&pass=dev1&language=EN");
    EXPECT_EQ(batches[0].list("puzzlesIds").size(), 25);
    EXPECT_EQ(batches[0].list("puzzlesIds").first(), "105");
    EXPECT_EQ(batches[1].list("puzzlesIds").size(), 7);
    ASSERT_EQ(screens.progress.size(), 33);
    EXPECT_EQ(screens.progress.first(), "0/32");
    EXPECT_EQ(screens.progress.last(), "32/32");
    EXPECT_EQ(store.column("SELECT count(*) FROM puzzles"), QStringList("32"));
    EXPECT_EQ(store.puzzles().lastDownloadRecent(), StoreDriver::startTime);

    EXPECT_EQ(refresh(), QStringList("loadedRecent"));
    EXPECT_EQ(batchesSent(), 2U);
    EXPECT_EQ(screens.progress.last(), "0/0");
}

TEST_F(PuzzleDownloaderTest, ALoneShortIdIsRequestedAndRefreshed)
{
    server.answerWith(endpoint::catalogue, catalogueOf({7}));
    server.answerWith(endpoint::puzzles, batchOf(7));
    EXPECT_EQ(refresh(), finished);
    EXPECT_NE(puzzle(7), nullptr);

    client.updatePuzzles("EN");
    client.updatePuzzles("DE");
    settle();
    ASSERT_EQ(server.requests(endpoint::puzzleStatistics).size(), 1U);
    EXPECT_EQ(server.requests(endpoint::puzzleStatistics)[0].fields["puzzlesIds"], "7");
}

TEST_F(PuzzleDownloaderTest, OverlappingCataloguesCountEachPuzzleOnce)
{
    server.answerWith(endpoint::catalogue, catalogueOf({101, 102}), 1);
    server.answerWith(endpoint::catalogue, catalogueOf({102, 103}), 1);
    server.stall(endpoint::puzzles);
    for (const std::size_t batches : {1U, 2U}) {
        client.getNewPuzzles("EN", 0, 1);
        ASSERT_TRUE(EventLoop::runUntil([&] { return batchesSent() == batches; }));
    }
    server.recover();
    EXPECT_THAT(settle(), testing::Contains("puzzlesUpdated"));
    EXPECT_EQ(screens.progress, QStringList({"0/2", "0/3", "1/3", "2/3", "3/3"}));
    EXPECT_EQ(store.puzzles().getAllLoadedPuzzles().size(), 3U);
}

TEST_F(PuzzleDownloaderTest, FailedBatchesAreRetriedFiveTimesAtFirstAndTwiceAfterASuccess)
{
    server.fail(endpoint::puzzles);
    EXPECT_EQ(refresh("IT"), stopped);
    EXPECT_EQ(batchesSent(), 6U);
    EXPECT_EQ(refresh("IT"), QStringList("loadedRecent") + stopped);
    EXPECT_EQ(batchesSent(), 7U);

    server.recover();
    EXPECT_EQ(refresh("DE"), finished);
    EXPECT_NE(puzzle(401, "IT"), nullptr) << "the ids of a failed download stay queued";

    server.clearRequests();
    server.fail(endpoint::puzzles);
    EXPECT_EQ(refresh("ES"), stopped);
    EXPECT_EQ(batchesSent(), 3U);
}

TEST_F(PuzzleDownloaderTest, AReplyWithNoneOfItsIdsSpendsTheRetries)
{
    server.answerWith(endpoint::catalogue, catalogueOf({999, 101}));
    EXPECT_EQ(refresh(), stopped);
    EXPECT_NE(puzzle(101), nullptr);
    EXPECT_EQ(batchesSent(), 4U);
}

TEST_F(PuzzleDownloaderTest, AnIllFormedPuzzleIsNotStoredAndDoesNotHoldUpTheDownload)
{
    server.answerWith(endpoint::catalogue, catalogueOf({101, 102}));
    server.answerWith(endpoint::puzzles, batchOf(102, "<open>"), 1);
    EXPECT_EQ(refresh(), finished);
    EXPECT_EQ(store.column("SELECT puzzleId FROM puzzles"), QStringList("101"));
    EXPECT_EQ(screens.progress.last(), "2/2");
}

TEST_F(PuzzleDownloaderTest, ABadReplyEndsTheRefreshAndChangesNoStore)
{
    server.sendRubbish(endpoint::catalogue, 1);
    EXPECT_EQ(refresh(), QStringList("loadedRecent"));
    server.answerWith(endpoint::catalogue, catalogueOf({101}).replace("=EN", "=EN+DE"), 1);
    EXPECT_EQ(refresh(), QStringList("loadedRecent"));
    EXPECT_EQ(store.puzzles().lastDownloadRecent(), -1);

    server.sendRubbish(endpoint::providers);
    client.getProviders();
    EXPECT_EQ(settle(), QStringList("loadedRecent"));

    server.sendRubbish(endpoint::puzzles, 1);
    EXPECT_EQ(refresh("DE"), QStringList("loadedRecent") + stopped);
    server.answerWith(endpoint::puzzles, batchOf(101).replace("=EN", "=XX"), 1);
    EXPECT_EQ(refresh(), QStringList("loadedRecent") + stopped);

    EXPECT_EQ(store.column("SELECT puzzleId FROM puzzles UNION SELECT providerId FROM providers"), QStringList());
    EXPECT_EQ(store.puzzles().lastUpdate(), 0);
}

} // namespace
} // namespace dozu
