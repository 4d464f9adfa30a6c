/*
 * Checks what becomes of the server's replies once the client has taken them in: new records,
 * changes to known ones and the rows in the database. The tests start requests through the client
 * or refresh(), let settle() run them to their end, then compare the records in memory and, by
 * SQL, their stored columns. Both views matter, because a record may be right while its row is
 * stale. Where screens are concerned, the list that settle() returns shows which calls they
 * received.
 */
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "support/stores/BackendDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

constexpr double day = StoreDriver::day;
// Half a day before the test clock starts. The dates expected below are whole days counted from
// here, such as midnight + 10 * day for the prize deadline.
constexpr double midnight = StoreDriver::startTime - day / 2;
constexpr double prizePuzzle = 108;

class ReplyIntakeTest : public testing::Test, public BackendDriver {};

TEST_F(ReplyIntakeTest, APuzzleAndItsConstructorReachTheDatabase)
{
    refresh("DE");
    // The restart comes before any reading, so the values below must have outlived the session
    // that downloaded them.
    store.restart();

    const auto stored = puzzle(201, "DE");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->title(), "Tierisch gut");
    EXPECT_EQ(stored->authorname(), "Rosalinde Rätselhuber");
    EXPECT_EQ(stored->publishDate(), midnight - day);
    EXPECT_EQ(stored->difficulty(), 3);
    EXPECT_EQ(stored->thumbnail().first(), "10000001000");
    EXPECT_TRUE(stored->info().endsWith("beim Rätseln!"));
    // avgRating holds the weighted sum of the stars, not the mean: 1*0 + 2*2 + 3*8 + 4*27 + 5*33 =
    // 301. The mean would be 301 / 70 = 4.3, where 70 is both noRatings and the sum of the five
    // counts.
    EXPECT_THAT((std::array{stored->stars1(), stored->stars2(), stored->stars3(), stored->stars4(), stored->stars5(),
                            stored->noRatings(), stored->avgRating(), stored->noComments()}),
                testing::ElementsAre(0, 2, 8, 27, 33, 70, 301, 2));
    // isNull() is stricter than isEmpty(): a text that did not come must stay null through the
    // restart.
    EXPECT_TRUE(puzzle(202, "DE")->info().isNull());
    // The watermark lies 1 past the publish date of puzzle 201, not on it.
    EXPECT_EQ(store.puzzles("DE").lastUpdate(), midnight - day + 1);

    const auto provider = stored->source();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->slogan(), "Kein Wort ist zu lang.");
    EXPECT_TRUE(provider->twitter().isNull());
    EXPECT_TRUE(provider->popularityHistory().startsWith("35ü38ü"));
    EXPECT_THAT((std::array{provider->averageRating(), provider->noRatings(), provider->numberOfSubscribers(),
                            provider->noPuzzlesPlayedWeekly(), provider->noPuzzlesFinishedWeekly(),
                            provider->noPuzzlesNewLastWeek(), provider->popularity(), provider->numberOfPlayAllTime()}),
                testing::ElementsAre(9120, 2140, 930, 540, 402, 1, 72, 40300));
}

TEST_F(ReplyIntakeTest, APrizePuzzleGetsItsSolutionAfterTheDrawAndKeepsTheUsersProgress)
{
    refresh();
    const auto prize = puzzle(prizePuzzle);
    const auto draw = prize->prizedraw();
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->deadLine(), midnight + 10 * day);
    EXPECT_TRUE(draw->info().startsWith("Fill the grid"));
    EXPECT_TRUE(prize->info().isNull());
    EXPECT_FALSE(prize->solutionIncluded());
    prize->setLastPlayDate(11);
    prize->setLastBookmarked(12);
    prize->setMyRating(4);
    prize->setMyComment("Mine");
    prize->setTime(90);
    prize->setFinishedPercent(40);
    prize->setIsLastPlayer(true);
    prize->setMyScore(1000);
    // Kept to show later that fetching a solution for an old puzzle does not move the watermark.
    const double watermark = store.puzzles().lastUpdate();

    // Counts the catalogue requests of one update alone. Earlier requests are cleared first, and
    // settle() must run before the count or the request might not have arrived yet.
    const auto downloadsOfAnUpdate = [this] {
        server.clearRequests();
        client.updatePuzzles("EN");
        settle();
        return server.requests(endpoint::catalogue).size();
    };
    EXPECT_EQ(downloadsOfAnUpdate(), 0U);
    // The clock started at midnight + 0.5 days, so it now shows midnight + 11.5 days, which is 1.5
    // days past the deadline.
    store.clock.advance(11 * day);
    // The server has a time of its own, which must follow the app's clock for the draw to be over
    // on both sides.
    server.setTime(Clock::now());
    EXPECT_EQ(downloadsOfAnUpdate(), 1U);
    // With the solution stored, a further update has no reason to ask again.
    EXPECT_EQ(downloadsOfAnUpdate(), 0U);

    // Comparing pointers shows that the known records were updated in place, so holders of the old
    // ones see the solution too.
    EXPECT_EQ(puzzle(prizePuzzle), prize);
    EXPECT_EQ(prize->prizedraw(), draw);
    EXPECT_TRUE(decodeXML(prize->xml()).solutionIncluded);
    EXPECT_EQ(store.puzzles().lastUpdate(), watermark);
    // All the progress set above must still be in the row, except the score, which goes from 1000
    // to -1.
    EXPECT_EQ(store.column("SELECT puzzleId FROM puzzles WHERE solutionIncluded AND lastPlayDate = 11 AND "
                           "lastBookmarked = 12 AND myRating = 4 AND myComment = 'Mine' AND _time = 90 AND "
                           "_finishedPercent = 40 AND isLastPlayer AND myScore = -1 AND prizedrawId = 1"),
              QStringList("108"));
}

TEST_F(ReplyIntakeTest, AKnownConstructorStaysSwitchedOffAndGainsTheLanguageOfItsPuzzles)
{
    client.getProviders();
    EXPECT_EQ(settle(), QStringList({"resort providers", "loadedRecent"}));
    const auto provider = store.providers().getProvider(1);
    provider->setIsActive(false);

    client.loadSinglePuzzle("DE", 101);
    settle();
    // The provider was listed with EN only; loading a single German puzzle of its adds DE to the
    // known record.
    EXPECT_EQ(provider->languages(), "EN DE");

    client.getProviders();
    settle();
    // A fresh constructor list replaces the languages, so DE goes again, while the user's switch
    // stays off.
    EXPECT_EQ(provider->languages(), "EN");
    EXPECT_EQ(provider->downloadDate(), StoreDriver::startTime);
    EXPECT_EQ(store.column("SELECT providerId FROM providers WHERE NOT isActive"), QStringList("1"));
}

TEST_F(ReplyIntakeTest, StatisticsUpdateKnownRecordsAndLeaveWhatTheyLack)
{
    refresh();
    EXPECT_EQ(puzzle(105)->noRatings(), 0) << "three ratings are too few";
    // Puzzle 999 is unknown and stands first, so the entry after it must still be read. The entry
    // for 105 has no stars5, whose stored 2 must therefore survive.
    server.answerWith(
        endpoint::puzzleStatistics,
        "language=EN&puzzle0id=999&puzzle1id=105&puzzle1noRatings=4&puzzle1stars2=1&puzzle1downloadDate=77");
    server.answerWith(endpoint::providerStatistics,
                      "providersFoundNo=2&provider0id=999&provider1id=2&provider1popularity=5&provider1history=1ü5");
    client.updatePuzzles("EN");
    client.updateProviders();
    // Changed statistics only cause a new sorting; neither reply may lead to a reload or a dialog.
    EXPECT_EQ(settle(), QStringList("resort in place"));

    EXPECT_EQ(puzzle(105)->downloadDate(), 77);
    EXPECT_EQ(store.column("SELECT puzzleId FROM puzzles WHERE noRatings = 4 AND stars2 = 1 AND stars5 = 2"),
              QStringList("105"));
    // The reply gave no number of ratings for provider 2, so 3210 is still the value from the
    // refresh.
    EXPECT_EQ(store.column("SELECT popularityHistory FROM providers WHERE popularity = 5 AND noRatings = 3210"),
              QStringList("1ü5"));
    EXPECT_EQ(store.providers().getProvider(999), nullptr);
}

} // namespace
} // namespace dozu
