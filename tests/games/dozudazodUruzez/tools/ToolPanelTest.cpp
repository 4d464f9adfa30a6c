/*
 * Plays small puzzles through the whole app and checks the tool panels by what the player would
 * see: the clue bar, the letters on the board and the rows of the sheets. Game starts a puzzle and
 * wraps the gestures, so a test presses buttons by name, turns the device and reads the result.
 * The portrait and landscape panels act on the same game, which is why some tests switch between
 * them.
 */
#include "games/dozudazodUruzez/tools/ToolPanel.h"

#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/dropin/DropinMenu.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/tools/ToolPanelPortrait.h"
#include "support/app/KeyboardDriver.h"
#include "support/app/ShownTexts.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

constexpr double longPress = 1800;

struct Game {
    explicit Game(PuzzleFields puzzle = sample::puzzleFields(9001), Screen screen = phoneScreen)
        : app({.screen = screen})
    {
        app.play(app.addPuzzle(std::move(puzzle)));
    }

    SearchTable& board() const { return *app.controller().searchTable(); }
    // Blanks at both ends are cut but those in between stay, so a gap within the letters would
    // still show.
    QString letters() const { return board().letters().trimmed(); }
    Sprite& clueBar() const { return *app.controller().myToolsP()->infoText().gpuSprite(); }
    QString clues() const { return shownTexts(clueBar()).join(""); }
    void hold(const QString& button) { app.hold(AppDriver::centreOf(*app.find(button)), longPress); }

    /// The first word of each row of the sheet that a button opens.
    QString sheetOf(const QString& button)
    {
        // The sheet is closed again before returning, so that the next button can be pressed. The
        // rows are sorted, which makes the result independent of their order on the screen; "Solve
        // Whole Puzzle" becomes "Solve".
        app.choose(button);
        QStringList rows = shownTexts(*app.find<DropinMenu>());
        app.choose("Cancel");
        std::ranges::sort(rows);
        for (QString& row : rows)
            row = row.section(' ', 0, 0);
        return rows.join(' ');
    }

    // Must stay before keys, which is built from it.
    AppDriver app;
    KeyboardDriver keys{app};
};

TEST(ToolPanel, TheClueBarFollowsItsButtons)
{
    Game game;
    game.app.choose("next");
    game.app.tap(AppDriver::at(150, 40));
    EXPECT_EQ(game.clues(), "Puzzle 9001");

    // The third row holds the last clue across, so "next" wraps round to 1a. A tap then swaps the
    // two crossing clues, and "prev" wraps from 1d to 3d, staying among the clues down.
    game.board().select({0, 2}, SearchTable::Force::Across);
    game.app.choose("next");
    EXPECT_EQ(game.clues(), "1a. Clue 1 across (3)1d. Clue 1 down (3)");
    game.app.tap(AppDriver::at(150, 40));
    EXPECT_EQ(game.clues(), "1d. Clue 1 down (3)1a. Clue 1 across (3)");

    OptionsDialog::theOptionsObject().setClues({0, 1});
    game.app.choose("prev");
    EXPECT_EQ(game.clues(), "3d. Clue 3 down (3)");

    game.app.choose("2clue");
    game.app.choose("2cross");
    EXPECT_EQ(game.clues(), "Clues Overview");
    game.app.choose("2clue");
    game.hold("2cross");
    EXPECT_EQ(game.clues(), "1a. Clue 1 across (3)");
}

TEST(ToolPanel, ALongClueScrollsAndComesToRestInsideTheBar)
{
    PuzzleFields puzzle = sample::puzzleFields(9001);
    puzzle.xml.replace("Clue 1 across",
                       "A household hunter that is said to have nine lives and always lands on its feet");
    Game game(puzzle);
    // Refers to the child itself, so the checks below rely on the bar using the same object for
    // every clue.
    const DisplayObject& text = *game.clueBar().children().front();
    const auto flingLeft = [&] {
        game.app.fling(AppDriver::at(240, 40), AppDriver::at(10, 40), 50);
        game.app.advance(2000);
    };

    flingLeft();
    EXPECT_NEAR(text.x(), 0, 1e-6) << "the title fits";

    game.board().select({0, 0}, SearchTable::Force::Across);
    flingLeft();
    const double prevButton = game.app.find("prev")->x();
    // The end of the text comes to rest 6 units before the "prev" button, however far the fling
    // would carry it.
    EXPECT_NEAR(game.clueBar().x() + text.x() + text.width(), prevButton - 6, 0.01);

    // The text is already at its end, so this drag pulls it too far and it starts to ease back.
    // Selecting a clue must stop that, or the text would drift away from 0 in the next second.
    game.app.drag(AppDriver::at(240, 40), AppDriver::at(140, 40));
    game.board().select({0, 0}, SearchTable::Force::Across);
    game.app.advance(1000);
    EXPECT_EQ(text.x(), 0) << "a new clue starts at its beginning, also during an ease";
}

TEST(ToolPanel, PencilStarAndUndoWorkAcrossBothOrientations)
{
    Game game(sample::puzzleFields(9001), tabletScreen);
    ToolPanelPortrait& bottomBar = *game.app.controller().myToolsP2();
    game.board().select({0, 0}, SearchTable::Force::Across);
    game.app.choose("2pencil");
    EXPECT_TRUE(game.keys.keyboard().keyboardShown());
    game.app.advance(100);
    game.keys.type("CA");
    // Letters in pencil do not count as letters of the board until the long press on "pencil"
    // turns them into pen.
    EXPECT_EQ(game.letters(), "");

    game.app.turn(Orientation::RotatedRight);
    game.hold("pencil");
    EXPECT_EQ(game.letters(), "CA");
    game.app.choose("pencil");
    EXPECT_FALSE(bottomBar.myPencil()->status());
    game.app.choose("star");
    EXPECT_EQ(game.letters(), "CAT");

    game.app.turn(Orientation::Default);
    game.board().select({0, 1}, SearchTable::Force::Across);
    // A tap on the star filled in one letter, the T; a long press fills in the whole word, ORE.
    game.hold("2star");
    game.board().select({0, 2}, SearchTable::Force::Across);
    game.keys.type("X");
    EXPECT_EQ(game.letters(), "CATOREX");
    // There is nothing to redo until "2previous" has taken back the X.
    EXPECT_FALSE(bottomBar.next()->isEnabled());
    game.app.choose("2previous");
    EXPECT_EQ(game.letters(), "CATORE");
    game.app.choose("2next");
    EXPECT_EQ(game.letters(), "CATOREX");
}

TEST(ToolPanel, TheSheetsOfferWhatSuitsThePuzzle)
{
    Game game;
    const auto expectSheets = [&](const char* portrait, const char* landscape) {
        EXPECT_EQ(game.sheetOf("2control"), portrait);
        game.app.turn(Orientation::RotatedLeft);
        EXPECT_EQ(game.sheetOf("options"), landscape);
        game.app.turn(Orientation::Default);
    };
    const auto choose = [&](const QString& row) {
        game.app.choose("2control");
        game.app.choose(row);
    };
    EXPECT_FALSE(game.app.shows("2previous"));
    expectSheets("Cancel Clear Convert Puzzle Rate Solve", "Cancel Clear Convert Solve Toggle");

    choose("Solve Whole Puzzle");
    EXPECT_EQ(game.letters(), "CATOREWED");
    expectSheets("Cancel Clear Puzzle Rate", "Cancel Clear Toggle");
    game.app.choose("2pencil");
    EXPECT_FALSE(game.keys.keyboard().keyboardShown());

    choose("Clear Entire Puzzle");
    EXPECT_EQ(game.app.controller().activePuzzle()->_finishedPercent(), 0);
    game.board().select({0, 0}, SearchTable::Force::Across);
    game.keys.type("CA");
    choose("Convert All Answers to Pen");
    EXPECT_EQ(game.letters(), "CA");

    // Without a solution the "Solve" row is gone and the star cannot be touched.
    game.app.play(game.app.addPuzzle(sample::puzzleFields(9002, sample::smallGrid, {.withSolution = false})));
    expectSheets("Cancel Clear Convert Puzzle Rate", "Cancel Clear Convert Toggle");
    EXPECT_FALSE(game.app.find("2star")->isTouchable());

    // A puzzle with a negative id is offered no "Rate" row, neither before nor after it is solved.
    game.app.play(game.app.addPuzzle(sample::puzzleFields(-5)));
    expectSheets("Cancel Clear Convert Puzzle Solve", "Cancel Clear Convert Solve Toggle");
    choose("Solve Whole Puzzle");
    expectSheets("Cancel Clear Puzzle", "Cancel Clear Toggle");
}

} // namespace
} // namespace dozu
