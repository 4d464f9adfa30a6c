/*
 * Plays whole puzzles in the driven app and checks how the grid, the key strip, the clue lists,
 * the keyboard and the tool buttons keep up with each other. Input goes through a Solver that taps
 * squares and keys, or straight to the board for clearing and solving. Letters are read as one
 * string of the squares row by row, with a space for a blank one, so a grid of three by three
 * always gives nine characters.
 */
#include "games/dozudazodUruzez/board/SearchTable.h"

#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/menu/MenuColumn.h"
#include "games/dozudazodUruzez/menu/MenuWrapper.h"
#include "games/dozudazodUruzez/results/ResultsDialog.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "games/dozudazodUruzez/tools/ToolPanelPortrait.h"
#include "support/app/Solver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class SearchTableTest : public testing::Test {
protected:
    // Takes the screen as a parameter so that a derived fixture can run the app in another size.
    explicit SearchTableTest(Screen screen = phoneScreen)
        : m_app({.screen = screen})
    {
    }

    /// CAT, ORE and WED, with the solution key "CO AT".
    void play()
    {
        // The positions are column and row: C, then O below it, a gap for (-1, -1), then A and T
        // from the first row.
        const QString key = sample::solutionKey({{0, 0}, {0, 1}, {-1, -1}, {1, 0}, {2, 0}});
        m_puzzle = m_app.addPuzzle(sample::puzzleFields(9, sample::smallGrid, {.extraElements = key}));
        m_app.play(m_puzzle);
        m_solver.openKeyboard();
    }

    // Leaves for the list and plays the same puzzle object again, so what the board shows
    // afterwards is what was kept of the earlier play.
    void reopen()
    {
        game().showListScreen();
        m_app.play(m_puzzle);
    }

    DozudazodUruzez& game() const { return m_app.controller(); }
    SearchTable& board() const { return m_solver.board(); }
    std::string letters() const { return board().letters().toStdString(); }

    std::string keyLetters()
    {
        const Sprite& strip = *game().myToolsP()->solutionKeybox()->gpuSprite();
        QString letters;
        // Looks through the text fields of the whole app and keeps those inside the strip. Empty
        // ones add nothing, so the gap in the key does not show.
        for (const TextField* field : m_app.findAll<TextField>())
            letters += strip.contains(field) ? field->text().trimmed() : QString();
        return letters.toStdString();
    }

    std::string struckClues() const
    {
        QStringList answers;
        // Words across come before words down in the result, whatever the order in which they were
        // solved.
        for (const MenuColumn* column : {&game().menu()->menuAcross(), &game().menu()->menuDown()}) {
            for (const auto& row : column->rows()) {
                if (row->durchstrich())
                    answers += row->theContent()->text();
            }
        }
        return answers.join(' ').toStdString();
    }

    // Touches the grid and both held buttons, as none of these may set off a result on a solved
    // puzzle, and then looks for the dialog as well as for a request to the backend.
    void expectNoResult()
    {
        m_solver.tapSquare({1, 1});
        m_solver.holdHint();
        m_solver.holdPencil();
        m_app.advance(300);
        EXPECT_FALSE(m_app.find<ResultsDialog>());
        EXPECT_TRUE(m_app.backend().requests("writeresults").empty());
    }

    AppDriver m_app;
    // Must follow m_app, which it is built from, because members are initialised in the order of
    // their declaration.
    Solver m_solver{m_app};
    std::shared_ptr<APuzzleObject> m_puzzle;
};

TEST_F(SearchTableTest, TapsSelectToggleAndClear)
{
    m_app.play(m_app.addPuzzle(sample::puzzleFields(1, {"AB.", "CDE", ".FG"})));

    // The square (1, 1) is the D that CDE and BDF share. The first tap picks the word across and
    // the second the one down, and the other word becomes the second one in the menu.
    m_solver.tapSquare({1, 1});
    EXPECT_EQ(board().activeWord()->text(), "CDE");
    m_solver.tapSquare({1, 1});
    EXPECT_EQ(board().activeWord()->text(), "BDF");
    EXPECT_EQ(game().menu()->selectedWord(), board().activeWord());
    EXPECT_EQ(game().menu()->secondWord()->text(), "CDE");

    // A black square clears the selection, after which keys write nothing.
    m_solver.tapSquare({2, 0});
    EXPECT_FALSE(board().selectedCell());
    EXPECT_FALSE(game().menu()->selectedWord());
    m_solver.openKeyboard();
    m_solver.tapKeys("A<>");
    EXPECT_EQ(board().letters().trimmed(), "");
}

TEST_F(SearchTableTest, TheStripAndTheClueListsFollowEveryChangeOfTheGrid)
{
    play();
    m_solver.tapSquare({0, 0});
    m_solver.tapKeys("CAT");
    // The cursor has moved on to the second row, so ORX is written there in pencil. letters()
    // leaves pencil out, and no clue is struck for it.
    m_solver.tapPencil();
    m_solver.tapKeys("ORX");
    EXPECT_EQ(letters(), "CAT      ");
    EXPECT_EQ(struckClues(), "CAT");

    reopen();
    // The O of the key comes from the pencilled ORX, so the strip shows pencil letters that
    // letters() does not.
    EXPECT_EQ(keyLetters(), "COAT");
    EXPECT_EQ(struckClues(), "CAT");
    board().clearAll();
    EXPECT_EQ(keyLetters(), "");
    board().solveAll();
    EXPECT_EQ(keyLetters(), "COAT");
}

TEST_F(SearchTableTest, HeldButtonsInkAndRevealTheActiveWord)
{
    play();
    m_solver.tapPencil();
    m_solver.tapSquare({0, 0});
    m_solver.tapKeys("CA");
    // Holding the button inks the two pencilled letters, which then appear in letters().
    m_solver.holdPencil();
    EXPECT_EQ(letters(), "CA       ");

    m_solver.holdHint();
    EXPECT_EQ(letters(), "CAT      ");
    // The word had two correct letters already, so just the T counts as hinted.
    EXPECT_EQ(board().letterStatistics().hinted, 1);
    EXPECT_EQ(struckClues(), "CAT");
}

TEST_F(SearchTableTest, ASolvedOrReopenedPuzzleEarnsNoResultUntilItIsCleared)
{
    play();
    board().solveAll();
    EXPECT_FALSE(game().myKeyboard().gpuSprite()->isVisible());
    expectNoResult();
    // Solved squares stay so after reopening, and that must not count as solving the puzzle
    // either.
    reopen();
    expectNoResult();

    board().clearAll();
    m_solver.openKeyboard();
    // After clearing, all nine letters are typed from the first square on, and the cursor goes
    // from word to word by itself.
    m_solver.tapSquare({0, 0});
    m_solver.tapKeys("CATOREWED");
    EXPECT_TRUE(m_app.find<ResultsDialog>());
    EXPECT_LT(m_puzzle->_time(), 5);
}

TEST_F(SearchTableTest, AZoomedGridPansToTheCursorAboveTheKeyboard)
{
    m_app.play(m_app.addPuzzle(sample::puzzleFields(1, QStringList(15, QString(15, u'A')))));
    m_solver.openKeyboard();
    m_app.pinch(board().squareOnStage({3, 3}).center(), 100, 500);
    m_app.advance(2000);
    // Selected by code, since at this zoom the square may lie outside the view, where it could not
    // be tapped.
    board().select({13, 13}, SearchTable::Force::Down);
    m_app.advance(1000);

    const QRectF aboveKeyboard(AppDriver::at(0, 85), AppDriver::at(676, 785));
    EXPECT_TRUE(aboveKeyboard.contains(board().squareOnStage({13, 13})));
    // The square (3, 3) was under the pinch. Its absence shows that the grid moved and did not
    // just shrink until both fit.
    EXPECT_FALSE(aboveKeyboard.intersects(board().squareOnStage({3, 3})));
    m_solver.tapSquare({12, 12});
    EXPECT_EQ(board().selectedCell(), QPoint(12, 12));
}

class TabletSearchTableTest : public SearchTableTest {
protected:
    TabletSearchTableTest()
        : SearchTableTest(tabletScreen)
    {
    }
};

TEST_F(TabletSearchTableTest, TheUndoButtonsStepThroughTheLettersAndMoveTheCursor)
{
    play();
    const SwitchableButton& undo = *game().myToolsP2()->previous();
    const SwitchableButton& redo = *game().myToolsP2()->next();
    m_solver.tapSquare({0, 0});
    m_solver.tapKeys("XY");

    // Two steps back empty the grid and return the cursor to the first square, with nothing left
    // to undo.
    m_app.tap(*undo.gpuSprite());
    m_app.tap(*undo.gpuSprite());
    EXPECT_EQ(letters(), "         ");
    EXPECT_EQ(board().selectedCell(), QPoint(0, 0));
    EXPECT_FALSE(undo.isEnabled());

    // One of the two letters is back, so there is a step in either direction. Typing Q then drops
    // the undone Y, and redo has nothing left.
    m_app.tap(*redo.gpuSprite());
    EXPECT_EQ(letters(), "X        ");
    EXPECT_TRUE(undo.isEnabled() && redo.isEnabled());
    m_solver.tapKeys("Q");
    EXPECT_FALSE(redo.isEnabled());
}

} // namespace
} // namespace dozu
