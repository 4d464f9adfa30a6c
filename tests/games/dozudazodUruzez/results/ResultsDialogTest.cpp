/*
 * Plays small crosswords to their end and checks the dialog that follows, the comparison with
 * earlier games and the results sent to the server. finish() fills the grid through the on-screen
 * keyboard, and the tests then read the dialog's texts. Games within one test share the same
 * stores, so their order decides which earlier bests appear.
 */
#include "games/dozudazodUruzez/results/ResultsDialog.h"

#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "support/app/Solver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class ResultsDialogTest : public testing::Test {
protected:
    /// Plays the small grid, with `opening` for its first row, so that it ends after `seconds`.
    std::shared_ptr<APuzzleObject> finish(PuzzleFields fields, const QString& opening, int seconds)
    {
        const auto puzzle = m_app.addPuzzle(std::move(fields));
        m_app.play(puzzle);
        m_solver.openKeyboard();
        m_solver.tapSquare({0, 0});
        // The grid reads CAT, ORE, WED, so these keys leave just the last square open.
        m_solver.tapKeys(opening + "OREWE");
        // Set right before the final letter, so that the game ends at the wanted time.
        m_app.controller().myTools()->timer()->startTimer(seconds);
        m_solver.tapKeys("D");
        m_app.advance(300);
        return puzzle;
    }

    static PuzzleFields imported(double id, int difficulty)
    {
        PuzzleFields fields = sample::puzzleFields(id);
        fields.imported = true;
        fields.difficulty = difficulty;
        return fields;
    }

    AppDriver m_app;
    Solver m_solver{m_app};
};

TEST_F(ResultsDialogTest, ShowsEachGameBesideTheEarlierBestsOfItsKind)
{
    const QString sentence = "Congratulations, you finished a 3x3 English crossword";

    // Two wrong letters are typed and taken back before the right ones; 307 seconds show as 05:07.
    const auto first = finish(imported(-1, 3), "XY<<CAT", 307);
    EXPECT_TRUE(m_app.shows(sentence + " of difficulty level 3"));
    EXPECT_TRUE(m_app.shows("05:07"));
    EXPECT_GT(first->myScore(), 0);
    m_app.choose("OK");

    // Minutes are not carried into hours, so 6000 seconds show as 100:00. The brackets hold the
    // earlier best, and the 2 matches the wrong letters of the first game.
    finish(imported(-2, 3), "CAT", 6000);
    EXPECT_TRUE(m_app.shows("100:00 (05:07)"));
    EXPECT_TRUE(m_app.shows("0 (0)"));
    EXPECT_TRUE(m_app.shows("0 (2)"));
    EXPECT_FALSE(m_app.shows("05:07"));
    m_app.choose("OK");

    // Without a difficulty the sentence ends early, and the game is of another kind, so no earlier
    // time stands beside 00:09.
    finish(imported(-3, 0), "CAT", 9);
    EXPECT_TRUE(m_app.shows(sentence));
    EXPECT_TRUE(m_app.shows("00:09"));
    // None of the three imported puzzles may send a result.
    EXPECT_TRUE(m_app.backend().requests("writeresults").empty());
    EXPECT_TRUE(m_app.backend().requests("writeplaystat").empty());
}

TEST_F(ResultsDialogTest, ASecondTapOnOkDuringTheFadeLeavesTheSavedGameAlone)
{
    const auto puzzle = finish(sample::puzzleFields(5), "CAT", 20);
    // The position is saved because the second tap has to hit the same spot while the dialog
    // fades.
    const QPointF okay = AppDriver::centreOf(*m_app.find("OK"));
    m_app.tap(okay);
    m_app.tap(okay);
    m_app.advance(500);

    EXPECT_EQ(puzzle->savedState()->finishedPercent, 100);
    const auto results = m_app.backend().requests("writeresults");
    // A second tap that counted would send the result twice.
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].text("theID"), "hiscorenohint5");
}

} // namespace
} // namespace dozu
