/*
 * Solves one puzzle by touch through a mistake, two turns, a lost graphics context and a hint,
 * then checks the time, the score and what is sent to the backend. The steps build on each other:
 * the typed letters, the hint and the minute waited all enter the final numbers.
 */
#include "games/dozudazodUruzez/results/ResultsDialog.h"
#include "platform/time/Clock.h"
#include "support/app/Solver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dozu {
namespace {

class SolvingJourney : public testing::TestWithParam<Screen> {};

TEST_P(SolvingJourney, APuzzleIsSolvedByTouchThroughATurnAndALossOfTheContext)
{
    AppDriver app({.screen = GetParam()});
    Solver solver(app);
    const auto puzzle = app.addPuzzle(sample::puzzleFields(77, {"HEART", "EMBER", "ABUSE", "RESIN", "TREND"}));
    app.play(puzzle);
    const double startedAt = Clock::now();
    app.backend().clearRequests();

    solver.openKeyboard();
    solver.tapSquare({0, 0});
    // The < deletes the wrong X, which still counts against the score.
    solver.tapKeys("HEARTEMX<BER");
    EXPECT_EQ(solver.board().letters().trimmed(), "HEARTEMBER");

    app.turn(Orientation::RotatedLeft);
    solver.openKeyboard();
    solver.tapKeys("ABUSE");
    app.advance(3000);
    const auto middleRow = [&] {
        const SearchTable& board = solver.board();
        // Covers rows 2 and 3: ABUSE, just typed, and the row still empty below it.
        return app.screenshot().copy((board.squareOnStage({0, 2}) | board.squareOnStage({4, 3})).toRect());
    };
    const QImage beforeTheLoss = middleRow();
    app.loseContext();
    app.advance(100);
    EXPECT_EQ(middleRow(), beforeTheLoss);
    solver.tapKeys("RES");

    app.turn(Orientation::Default);
    // Takes the play time past a minute, which the 01: text below relies on.
    app.advance(60'000);
    solver.tapHint();
    solver.tapSquare({4, 3});
    // The second tap turns the direction to down, so N and D fill the last column.
    solver.tapSquare({4, 3});
    solver.tapKeys("ND");
    solver.tapSquare({0, 4});
    solver.tapSquare({0, 4});
    solver.tapKeys("TRE");
    // 24 of the 25 squares are filled by now; the N that follows is the last.
    EXPECT_FALSE(app.find<ResultsDialog>());
    solver.tapKeys("N");

    const int seconds = static_cast<int>(puzzle->_time());
    EXPECT_NEAR(seconds, (Clock::now() - startedAt) / 1000, 2);
    app.advance(500);
    EXPECT_TRUE(app.shows("Game Finished"));
    EXPECT_TRUE(app.shows(QString::asprintf("01:%02d", seconds - 60)));
    EXPECT_EQ(puzzle->_finishedPercent(), 100);

    // Of 25 squares one held a wrong letter and one was hinted.
    const double score = std::round(651111111 * std::pow((0.1 + 23 * 23) / (24 * 24), 1.22) / (0.2 * seconds + 330));
    const auto results = app.backend().requests("writeresults");
    ASSERT_EQ(results.size(), 1U);
    // At 65 seconds, for example, the formula gives about 1.71 million.
    EXPECT_EQ(results[0].number("score"), score);
    EXPECT_EQ(results[0].text("theID"), "hiscorehint77");
    EXPECT_EQ(results[0].text("timePlayed"), QString("%1ü1").arg(seconds));
    const auto statistics = app.backend().requests("writeplaystat");
    ASSERT_EQ(statistics.size(), 1U);
    EXPECT_EQ(statistics[0].text("finished"), "true");
    EXPECT_EQ(puzzle->myScore(), score);

    app.choose("OK");
    EXPECT_FALSE(app.find<ResultsDialog>());
    // Closing the results also leaves the game, so no board remains.
    EXPECT_FALSE(app.controller().searchTable());
}

INSTANTIATE_TEST_SUITE_P(Devices, SolvingJourney, testing::Values(phoneScreen, tabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

} // namespace
} // namespace dozu
