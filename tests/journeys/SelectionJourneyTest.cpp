/*
 * Selects clues and squares by every route the app offers and checks after each step that all
 * views agree. The fixture holds the app and its drivers; the portrait and landscape routines act
 * through them and end each step in the same check. Both puzzles number their clues alike, so the
 * same routines serve for both. A separate test checks the reach of the keyboard on a narrow
 * screen.
 */
#include "games/dozudazodUruzez/menu/MenuTabHD.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "support/app/ClueViews.h"
#include "support/app/KeyboardDriver.h"
#include "support/app/ShownTexts.h"
#include "support/app/Solver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

/// Wherever a clue or a square is selected, the grid, the clue lists, the overview, both clue bars and the input box
/// all show it.
class SelectionJourneyTest : public testing::TestWithParam<Screen> {
protected:
    DozudazodUruzez& game() const { return app.controller(); }
    // Gathers the letter boxes of the whole app, then drops those outside the info box of
    // myTools().
    std::vector<LetterBoxElement*> inputBoxes()
    {
        auto boxes = app.findAll<LetterBoxElement>();
        std::erase_if(boxes, [&](auto* box) { return !game().myTools()->infobox()->gpuSprite()->contains(box); });
        return boxes;
    }

    // The clue is a name such as "1a", and the position counts from 0 within its word.
    void expectEverywhere(const QString& clue, int position)
    {
        SCOPED_TRACE(clue.toStdString() + ", square " + std::to_string(position));
        const Word* word = solver.board().activeWord();
        // Guards the uses of word below. A failure leaves this method only; the calling routine
        // goes on.
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(ClueViews::nameOf(*word), clue);
        EXPECT_EQ(solver.board().selectedCell(), word->square(position));
        // The names of all marked rows come back as one string, so equality also proves that no
        // second row is marked.
        EXPECT_EQ(views.listRows(&MenuRow::redMarker), clue.toStdString());
        EXPECT_EQ(views.overview().markedRow(), &views.overviewRow(clue));
        EXPECT_EQ(views.overview().framedSquare(), position);
        EXPECT_EQ(shownTexts(*game().myTools()->infoText().gpuSprite()).value(0), clue + ". ");
        // The second clue bar is compared only while the overview is off the stage.
        if (!views.overview().stage())
            EXPECT_EQ(shownTexts(*game().myToolsP()->infoText().gpuSprite()).value(0), clue + ". ");
        if (!game().isPortraitInGame())
            EXPECT_THAT(inputBoxes(), testing::SizeIs(word->length()));
    }

    void tapClueBar(ToolPanel& bar) { views.tap(bar.infoText().gpuSprite()->localToGlobal({30, 20})); }

    void selectInPortrait()
    {
        solver.tapSquare({1, 0});
        expectEverywhere("1a", 1);
        // A tap on the clue bar changes to the crossing word: square 1 of 1a is also square 0 of
        // 2d.
        tapClueBar(*game().myToolsP());
        expectEverywhere("2d", 0);
        app.choose("next");
        expectEverywhere("3d", 0);

        views.toggleOverview();
        // Brings the first clue into view, as the tap below needs its square on the screen.
        views.overview().setScrollPosV(0);
        views.rest();
        views.tap(views.overviewSquare("1a", 3).center());
        expectEverywhere("1a", 3);
        views.toggleOverview();
        expectEverywhere("1a", 3);

        // Not every layout has this tab. Its ribbon is tapped only when closed, since the row must
        // be in reach.
        if (const MenuTabHD* tab = game().menuTabHD()) {
            if (!tab->isOpen())
                views.tap(tab->ribbon());
            views.tap(views.listRow("2d"));
            expectEverywhere("2d", 0);
        }
    }

    void selectInLandscape()
    {
        solver.openKeyboard();
        views.tap(views.listRow("1d"));
        expectEverywhere("1d", 0);
        views.tap(*inputBoxes().at(1));
        expectEverywhere("1d", 1);
        // Square 1 of 1d lies in the second row, where 5a begins, so the bar leads to 5a, square
        // 0.
        tapClueBar(*game().myTools());
        expectEverywhere("5a", 0);
        solver.tapSquare({1, 1});
        expectEverywhere("5a", 1);
    }

    // Must stay ahead of views and solver: members are initialised in this order, and both take
    // the app.
    AppDriver app{{.screen = GetParam()}};
    ClueViews views{app};
    Solver solver{app};
};

TEST_P(SelectionJourneyTest, AllViewsKeepInStepInBothOrientationsAndFromOnePuzzleToTheNext)
{
    app.play(app.addPuzzle(sample::puzzleFields(1, {"CARD", "AREA", "REAR"})));
    selectInPortrait();
    views.turn(Orientation::RotatedLeft);
    app.choose("options");
    // Toggled once for the whole test, so the second puzzle's landscape round relies on the
    // setting being kept.
    app.choose("Toggle Input Box");
    selectInLandscape();
    views.turn(Orientation::Default);
    expectEverywhere("5a", 1);

    app.choose("back");
    app.play(app.addPuzzle(sample::puzzleFields(2, {"LAST.", "AREAS", "BEAR."})));
    // The square after AREA has blocks above and below, so it begins no down clue.
    EXPECT_EQ(views.listRows([](const MenuRow&) { return true; }), "1a 5a 6a 1d 2d 3d 4d");
    EXPECT_EQ(views.listRows(&MenuRow::redMarker), "");
    EXPECT_EQ(views.overview().markedRow(), nullptr);
    selectInPortrait();
    views.turn(Orientation::RotatedRight);
    selectInLandscape();
}

/// A screen of exactly five inches has a design space of its own, which is narrow and does not fill it.
TEST(FiveInchJourneyTest, EveryKeyIsInReachAndWhatIsSlidAwayIsNot)
{
    // The diagonal is about 2203 pixels, and 2203 / 441 is about 5.0 inches.
    AppDriver app({.screen = {{1080, 1920}, 441}});
    const ClueViews views(app);
    const KeyboardDriver keys(app);
    app.play(app.addPuzzle(sample::puzzleFields(1)));
    const auto beyondTheDesignSpace = [&] {
        const QPointF beyond = AppDriver::at(320, 1050);
        // The orientation is read at each call; in landscape the point becomes (1050, 320).
        return app.stage().hitTest(app.stage().isPortrait() ? beyond : beyond.transposed());
    };

    // Each turn to landscape starts from portrait, and portrait is checked again after the first
    // one.
    for (const Orientation orientation :
         {Orientation::Default, Orientation::RotatedLeft, Orientation::Default, Orientation::RotatedRight}) {
        views.turn(orientation);
        EXPECT_FALSE(app.controller().game().contains(beyondTheDesignSpace()));
        const QRectF designSpace({}, AppShell::presentSize() * AppShell::newScale);
        for (const double x : {keyLayout::skipKey().left(), keyLayout::backspaceKey().right()}) {
            const double onStage = keys.field().localToGlobal({x, 0}).x();
            EXPECT_GT(onStage, designSpace.left());
            EXPECT_LT(onStage, designSpace.right());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, SelectionJourneyTest, testing::Values(phoneScreen, tabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

} // namespace
} // namespace dozu
