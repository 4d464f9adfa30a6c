/*
 * Checks how LetterInput changes a small grid by pen, pencil, erasing, hints and undo, when it
 * reports the end of a game, and what of a game survives saving. A Game bundles a grid with the
 * input that works on it, so that a test writes whole rows as text and reads them back the same
 * way. The last test reads the same grid through wordBoxes() and solutionKeyBoxes().
 */
#include "games/dozudazodUruzez/board/rules/LetterInput.h"

#include "games/dozudazodUruzez/board/rules/LetterBoxes.h"
#include "games/dozudazodUruzez/model/PuzzleState.h"
#include "support/stores/SamplePuzzles.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

constexpr auto pen = LetterInput::Tool::Pen;
constexpr auto pencil = LetterInput::Tool::Pencil;

// The squares in reading order are C, A, T, O, black, O, so texts have six places and the fifth
// stays blank. The solution key runs T, a gap at (-1,-1), C, A.
struct Game {
    explicit Game(bool withSolution = true)
        : grid(decodeXML(sample::puzzleXml({"CAT", "O.O"},
                                           {withSolution, sample::solutionKey({{2, 0}, {-1, -1}, {0, 0}, {1, 0}})})))
    {
    }

    /// One letter per square in reading order; a blank leaves the square alone.
    void write(const QString& letters, LetterInput::Tool tool = pen)
    {
        for (int i = 0; i < letters.size(); ++i) {
            if (letters[i] != u' ')
                input.type({i % grid.width(), i / grid.width()}, letters[i], tool);
        }
    }

    std::string letters() const { return grid.letters().toStdString(); }
    const Word& cat() const { return *grid.words(true).front(); }

    Grid grid;
    // Works on the grid above, which must therefore be built first.
    LetterInput input{grid};
};

TEST(LetterInput, UndoAndRedoFollowTheLetterRules)
{
    Game game;
    game.write("XA");
    game.input.type({2, 0}, u'P', pencil);
    game.input.erase({2, 0});

    EXPECT_EQ(game.input.undo(), QPoint(2, 0));
    EXPECT_EQ(game.grid.at({2, 0}).tempChar(), u'P');
    // Takes back the pencilled P, then meets the A, which is right and so can't be removed, then
    // clears the X.
    while (game.input.undo()) {
    }
    EXPECT_EQ(game.letters(), " A    ") << "the correct letter stays";
    EXPECT_EQ(game.grid.at({2, 0}).tempChar(), TableCell::blank);
    // Undoing the X removes the letter but not the mistake.
    EXPECT_EQ(game.grid.faultsStatistics(), 1);

    EXPECT_EQ(game.input.redo(), QPoint(0, 0));
    EXPECT_EQ(game.letters(), "XA    ");
    // The A, the P and the erasing were still waiting to be redone; typing at (0,1) throws them
    // away.
    game.write("   Y");
    EXPECT_FALSE(game.input.redo()) << "a new letter drops the rest";
    game.input.clearAll();
    EXPECT_FALSE(game.input.undo());
}

TEST(LetterInput, InkingAWordDropsWrongLettersButNoneThatMayBeRight)
{
    for (const bool withSolution : {true, false}) {
        Game game(withSolution);
        game.write(" XT");
        game.write("C  P", pencil);
        game.input.inkWord(game.cat());
        // With a solution, the wrong X goes; without one it can't be judged and stays. The
        // pencilled P lies at (0,1), outside the word, and isn't inked either way.
        EXPECT_EQ(game.letters(), withSolution ? "C T   " : "CXT   ");
    }
}

TEST(LetterInput, InkingEverythingLeavesSquaresWithoutPencil)
{
    Game game;
    game.write("CXY");
    game.write("Q T  P", pencil);
    game.input.inkAll();
    // The right C resists the pencilled Q, X has no pencil letter and stays though it is wrong,
    // and the wrong Y gives way to T.
    EXPECT_EQ(game.letters(), "CXT  P");
}

TEST(LetterInput, HintsAndMistakesAreCounted)
{
    Game game;
    game.write("CX O");
    // The square already holds its right letter, so there is nothing to give.
    EXPECT_FALSE(game.input.hint({0, 0}));
    EXPECT_FALSE(game.grid.isFinished(game.cat()));
    game.input.hintWord(game.cat());

    EXPECT_TRUE(game.grid.isFinished(game.cat()));
    // C and O were found by the player, A and T came from the hint. The empty last square isn't
    // counted, which makes 4 and not 5.
    EXPECT_EQ(game.grid.letterStatistics(), (LetterStatistics{.found = 2, .counted = 4, .hinted = 2}));
    EXPECT_EQ(game.grid.faultsStatistics(), 1);
}

TEST(LetterInput, OnlyThePlayerEndsAGameAndOnlyOnce)
{
    Game game;
    game.write("CATO X");
    EXPECT_FALSE(game.input.checkEnding());
    // Writes into the last square alone, since blanks are passed over.
    game.write("     O");
    EXPECT_TRUE(game.input.checkEnding());
    EXPECT_FALSE(game.input.checkEnding());

    Game reopened;
    // The restored grid is full and correct, yet its ending was already reported in the earlier
    // game.
    reopened.input.restore(PuzzleState::createNew(game.grid.snapshot()));
    EXPECT_FALSE(reopened.input.checkEnding());

    Game solved;
    EXPECT_TRUE(solved.input.solveAll());
    EXPECT_EQ(solved.letters(), "CATO O");
    EXPECT_FALSE(solved.input.checkEnding());
    solved.input.clearAll();
    solved.write("CATO O");
    EXPECT_TRUE(solved.input.checkEnding()) << "a cleared puzzle is a new game";

    Game withoutSolution(false);
    EXPECT_FALSE(withoutSolution.input.solveAll());
    withoutSolution.write("QQQQ Q");
    // Without a solution, a full grid is enough, whatever the letters are.
    EXPECT_TRUE(withoutSolution.input.checkEnding());
}

TEST(LetterInput, ASavedGameComesBackSquareForSquare)
{
    Game game;
    game.write("CXY");
    game.write("  T");
    game.write("     P", pencil);
    // Called on the cell itself, because input.hint() refuses a solved square. C is then both
    // typed and hinted.
    game.grid.at({0, 0}).autoSolve();
    game.input.hint({0, 1});
    const PuzzleState saved = PuzzleState::createNew(game.grid.snapshot());
    // Three of the five squares are right, C, T and O; the X and the pencilled P don't count.
    EXPECT_EQ(saved.finishedPercent, 60);

    Game reopened;
    reopened.input.restore(PuzzleState::decode(saved.encode()));
    EXPECT_EQ(reopened.letters(), "CXTO  ");
    EXPECT_EQ(reopened.grid.at({2, 1}).tempChar(), u'P');
    EXPECT_EQ(reopened.grid.letterStatistics(), (LetterStatistics{.found = 1, .counted = 3, .hinted = 2}));
}

TEST(LetterBoxes, ShowPencilLettersFaultsTheCursorAndGaps)
{
    Game game;
    game.write("X");
    // The P goes to the square that already holds the X and doesn't show; the Q gets a "#" as the
    // mark of a pencilled letter.
    game.write("PQ", pencil);
    bool lastAcross = true;
    Cursor cursor(game.grid, lastAcross);
    cursor.select({2, 0});

    const LetterBoxItem wrong{.letter = "X", .fault = true, .position = {0, 0}};
    const LetterBoxItem pencilled{.letter = "Q#", .position = {1, 0}};
    const LetterBoxItem selected{.selected = true, .position = {2, 0}};
    EXPECT_EQ(wordBoxes(game.grid, cursor), (LetterBoxItems{wrong, pencilled, selected}));
    // The same boxes in the order of the solution key, with an empty item for its gap.
    EXPECT_EQ(solutionKeyBoxes(game.grid, cursor), (LetterBoxItems{selected, {}, wrong, pencilled}));
}

} // namespace
} // namespace dozu
