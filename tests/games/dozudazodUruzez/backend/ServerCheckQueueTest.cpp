#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "support/stores/BackendDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

const QStringList dialog{"dialog"};

class ServerCheckQueueTest : public testing::Test, public BackendDriver {
protected:
    QStringList endDialog()
    {
        client.noServerDialogEnded();
        return settle();
    }
};

TEST_F(ServerCheckQueueTest, ARetryThatFailsWhileTheDialogFadesIsOfferedWhenItHasEnded)
{
    server.stop();
    EXPECT_EQ(refresh(), dialog);
    screens.offered.retry();
    EXPECT_EQ(settle(), QStringList());
    EXPECT_EQ(endDialog(), dialog);

    server.start();
    screens.offered.retry();
    screens.offered.retry();
    EXPECT_THAT(endDialog(), testing::Contains("puzzlesUpdated"));
    EXPECT_EQ(server.requests(endpoint::catalogue).size(), 1U);
}

TEST_F(ServerCheckQueueTest, CancelDropsTheOfferedTheWaitingAndAllLaterRequests)
{
    server.fail();
    client.getProviders();
    EXPECT_EQ(refresh(), dialog);

    screens.cancelled = true;
    screens.offered.giveUp();
    EXPECT_EQ(endDialog(), QStringList(2, "loadedRecent"));
    EXPECT_EQ(refresh(), QStringList("loadedRecent"));
}

TEST_F(ServerCheckQueueTest, ADialogClosedWithoutAnAnswerEndsTheRefresh)
{
    server.fail();
    EXPECT_EQ(refresh(), dialog);
    EXPECT_EQ(endDialog(), QStringList("loadedRecent"));
    EXPECT_EQ(refresh(), dialog);
}

TEST_F(ServerCheckQueueTest, AFailedPrizeEntryIsOfferedEvenAfterACancelAndResentUnchanged)
{
    refresh();
    screens.cancelled = true;
    screens.board = QStringList(9, "ABCDEFGHI");
    server.fail(endpoint::writePrizeDraw, 1);
    client.writePrizeDraw(*puzzle(108), 60);
    EXPECT_EQ(settle(), dialog);

    screens.board.clear();
    screens.offered.retry();
    EXPECT_EQ(endDialog(), QStringList());
    const auto entries = server.requests(endpoint::writePrizeDraw);
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[1].parameterText, entries[0].parameterText);
}

} // namespace
} // namespace dozu
