/*
 * Runs the clue lists inside a complete app and checks their marks, number layout, scrolling and
 * hyphenation. A test opens a puzzle through play(), which also turns the screen to landscape,
 * then acts by taps, drags or direct selections on the board. The outcome is read back from the
 * rows, mostly as short names such as "4a" or "2d". Selection runs both ways: a tapped row moves
 * the board's cursor, and a word selected on the board marks and scrolls the rows.
 */
#include "games/dozudazodUruzez/menu/MenuWrapper.h"

#include "games/dozudazodUruzez/menu/MenuRow.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/display/Image.h"
#include "support/app/ClueViews.h"
#include "support/app/ShownTexts.h"
#include "support/app/Solver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class MenuWrapperTest : public testing::Test {
protected:
    /// The list may show another language than the puzzle's own.
    void play(const QStringList& grid, const QString& firstClue = "First", const QString& listLanguage = "EN",
              const QString& puzzleLanguage = "EN")
    {
        // The sample must contain the text "Clue 1 across", since replace() changes nothing when
        // it finds no match and the first clue would keep its sample wording.
        PuzzleFields fields = sample::puzzleFields(1, grid);
        fields.xml.replace("Clue 1 across", firstClue);
        fields.language = puzzleLanguage;
        // The list language is in place before the puzzle opens and its rows are shown.
        app.controller().stores().setPuzzleLanguage(listLanguage);
        app.play(app.addPuzzle(fields));
        views.turn(Orientation::RotatedLeft);
    }
    const MenuColumn& across() const { return app.controller().menu()->menuAcross(); }
    const MenuColumn& down() const { return app.controller().menu()->menuDown(); }
    // Collects the names of the rows in one crossing state, joined by spaces as in "1d 3d"; an
    // empty string means that no row is in it.
    std::string crossing(MenuRow::Crossing kind) const
    {
        return views.listRows([kind](const MenuRow& row) { return row.crossing() == kind; });
    }

    // Must stay the first member: views and solver are built from it and have to be destroyed
    // before it.
    AppDriver app;
    ClueViews views{app};
    Solver solver{app};
};

TEST_F(MenuWrapperTest, MarksCrossingCluesAndStrikesSolvedOnesUntilThePuzzleIsCleared)
{
    // The squares of the top row carry 1, 2 and 3, and the left column goes on with 4 and 5.
    // Square (1, 1) therefore lies in 4a and 2d, while 1d and 3d cross 4a at its other two
    // squares.
    play({"CAT", "ARE", "BEN"});
    solver.board().select({1, 1}, SearchTable::Force::Across);
    EXPECT_EQ(views.listRows(&MenuRow::redMarker), "4a");
    EXPECT_EQ(crossing(MenuRow::Crossing::AtCursor), "2d");
    EXPECT_EQ(crossing(MenuRow::Crossing::Elsewhere), "1d 3d");

    views.tap(views.listRow("4a"));
    EXPECT_EQ(solver.board().selectedCell(), QPoint(1, 1)) << "a tap on the selected clue must not move the cursor";

    solver.openKeyboard();
    // The second round shows that a clue can be struck again after the puzzle was cleared.
    for (int round = 0; round < 2; ++round) {
        views.tap(views.listRow("1a"));
        solver.tapKeys("CAT");
        EXPECT_EQ(views.listRows(&MenuRow::durchstrich), "1a");
        app.choose("options");
        app.choose("Clear Entire Puzzle");
        EXPECT_EQ(views.listRows(&MenuRow::durchstrich), "");
        // Leaves 1a, so that the next round's tap selects it afresh; a tap on the clue already
        // selected would not move the cursor.
        views.tap(views.listRow("5a"));
    }

    // Without a word to mark, the earlier marks have to go too, which leaves all six rows in the
    // None state.
    app.controller().menu()->mark(nullptr, nullptr);
    EXPECT_EQ(views.listRows(&MenuRow::redMarker), "");
    EXPECT_EQ(crossing(MenuRow::Crossing::None), "1a 4a 5a 1d 2d 3d");
}

TEST_F(MenuWrapperTest, ANumberOfAnyLengthStandsWholeBeforeItsClueAndUnderItsStroke)
{
    play({"CAT", "ARE", "BEN"});
    // One number for each length from one to five digits.
    for (const int number : {7, 42, 999, 1647, 31999}) {
        const MenuRow row(300, std::make_shared<Word>(0, 0, "Clue text", number, "CAT", true, 3));
        const Sprite* layer = nullptr;
        const DisplayObject* stroke = nullptr;
        // The parts are recognised by structure: an Image is the stroke, and a Sprite with exactly
        // two children holds the number first and the clue second. If a row is composed
        // differently, the assertion below stops the test before a null pointer is used.
        for (const DisplayObjectPtr& child : row.children()) {
            if (dynamic_cast<const Image*>(child.get()))
                stroke = child.get();
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && sprite->numChildren() == 2)
                layer = sprite;
        }
        ASSERT_TRUE(layer && stroke) << number;
        const auto& shown = dynamic_cast<const TextField&>(*layer->children()[0]);
        const auto& clue = dynamic_cast<const TextField&>(*layer->children()[1]);
        EXPECT_EQ(shown.lineCount(), 1) << number;
        // Text wider than its field would be cut off even though it still counts as one line.
        EXPECT_LE(shown.textBounds().right(), shown.width()) << number;
        // In the row's units.
        const auto inRow = [&](double x) { return layer->x() + layer->scaleX() * x; };
        // The layer shifts and scales its children: with x at 10 and scaleX at 0.5, an edge at 40
        // inside the layer lies at 30 in the row.
        const double digitsRight = inRow(shown.x() + shown.textBounds().right());
        const double clueLeft = inRow(clue.x() + clue.textBounds().left());
        EXPECT_LT(digitsRight, clueLeft) << number;
        const QRectF struck = stroke->boundsIn(&row);
        // The stroke has to cover the number and stop near the clue, with 8 units of tolerance at
        // either limit.
        EXPECT_GE(struck.right(), digitsRight - 8) << number;
        EXPECT_LT(struck.right(), clueLeft + 8) << number;
    }
}

TEST_F(MenuWrapperTest, ScrollsByFingerAndBringsTheSelectedClueToTheMiddle)
{
    play(sample::gridOfSide(13));
    const QPointF middle = across().localToGlobal({140, across().pageHeight() / 2});
    const QPointF stroke = AppDriver::at(0, 90);
    const MenuRow& first = *across().rows().front();
    // Taken before the first drag, as the reference for the spring back.
    const QPointF restingPlace = AppDriver::centreOf(first);

    // The list is already at its top, so the rows follow the finger past the end by more than half
    // of the stroke and return once released.
    app.drag(middle, middle + stroke);
    EXPECT_GT(AppDriver::centreOf(first).y(), restingPlace.y() + stroke.y() / 2);
    views.rest();
    EXPECT_NEAR(AppDriver::centreOf(first).y(), restingPlace.y(), 0.1);

    app.fling(middle, middle - stroke);
    views.rest();
    // The finger moved by 90, so a position beyond 130 can come only from motion after the
    // release.
    EXPECT_GT(across().scrollPosV(), 130) << "the rows coast on";
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(down().scrollPosV(), 0);

    // The selection wins over a fling that is still under way.
    app.fling(middle, middle - stroke);
    // The grid has to yield at least sixteen across clues for this index.
    const MenuRow& distant = *across().rows()[15];
    solver.board().selectWord(*distant.theContent());
    views.rest();
    EXPECT_NEAR(AppDriver::centreOf(distant).y(), middle.y(), 8);

    // Rows lie under the title too, but outside the window.
    views.tap(across().localToGlobal({140, -10}));
    EXPECT_EQ(solver.board().activeWord(), distant.theContent());

    // The last row cannot reach the middle, because scrolling ends at the maximum position.
    solver.board().selectWord(*across().rows().back()->theContent());
    views.rest();
    EXPECT_NEAR(across().scrollPosV(), across().maxScrollPosV(), 2);
}

TEST_F(MenuWrapperTest, HyphenatesInTheListsLanguageAndLeavesAColumnWithoutCluesEmpty)
{
    // The puzzle is marked EN and the list DE, so German break points in the clue show that the
    // list's language decides. The dots in the expected text are those break points.
    play({"RATEN"}, "Kreuzworträtsel mit Zucker", "DE", "EN");
    EXPECT_EQ(shownTexts(views.listRow("1a")), (QStringList{"1.", "Kreuz·wort·rät·sel mit Zu·cker"}));
    EXPECT_GT(views.listRow("1a").height(), 60) << "two lines";

    // A grid of one row has no down words; the range must then be zero, and tapping the remaining
    // clue must still work.
    EXPECT_TRUE(down().rows().empty());
    EXPECT_EQ(down().maxScrollPosV(), 0);
    views.tap(views.listRow("1a"));
    EXPECT_EQ(solver.board().selectedCell(), QPoint(0, 0));
}

} // namespace
} // namespace dozu
