/*
 * Drives the app as a user would and checks what two actions lead to: a finished game enters its
 * score in the puzzle's table, and changed download options go out with the next catalogue
 * request.
 */
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/info/PlayTime.h"
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ListElementScoresRow.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "support/app/DetailLists.h"
#include "support/app/ShownTexts.h"
#include "support/app/Solver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

TEST(DetailsJourney, AFinishedGamesScoreAppearsInItsPuzzlesTable)
{
    AppDriver app;
    const auto puzzle = app.download(105);
    app.play(puzzle);
    Solver solver(app);
    solver.openKeyboard();
    solver.tapSquare({1, 0});
    // The 23 letters run on from row to row: TRIP, THESE, ERASE, RECUR, METE. The last one
    // finishes the game.
    solver.tapKeys("TRIPTHESEERASERECURMETE");
    app.advance(1000);
    ASSERT_TRUE(app.shows("Game Finished"));
    app.controller().showListScreenAfterGameOver();
    app.advance(1000);

    openDetails(app, puzzle);
    const auto& row = enclosing<ListElementScoresRow>(scrollTo(app, "Ada Solver"));
    EXPECT_THAT(shownTexts(row), testing::ElementsAre("1", "Ada Solver", minutesText(puzzle->_time()), "0", "1/15/24"));
    // The first text under the row's parent is the table's heading, which shows that a game
    // without hints went into the right table.
    EXPECT_EQ(shownTexts(*row.parent()).first(), "Scores Without Hints");
}

TEST(DetailsJourney, AChangedDownloadFilterChangesTheNextCatalogueRequest)
{
    AppDriver app;
    ListScreen1& screen = *app.controller().listview();
    screen.setStatus(ListScreenMode::Options);
    for (const char* label : {"Download Unrated Puzzles", "Simple Puzzles", "Prize Draws"}) {
        app.tap(scrollTo(app, label));
        app.advance(200);
    }

    screen.setStatus(ListScreenMode::Puzzles);
    // Forgets whatever was requested up to here, so that requests[0] below comes from the update
    // that follows.
    app.backend().clearRequests();
    app.controller().updateContent();
    app.advance(1000);
    const auto requests = app.backend().requests("getDozudazodUruzezs");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].text("unratedPuzzles"), "0");
    // One of the eight difficulties, the second, is switched off, as is the last of the three
    // types.
    EXPECT_EQ(requests[0].list("difficulties").join(""), "10111111");
    EXPECT_EQ(requests[0].list("types").join(""), "110");
}

} // namespace
} // namespace dozu
