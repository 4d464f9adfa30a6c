/*
 * Checks the sliding panels that hold the clue lists: when a drag or a tap on the ribbon opens or
 * closes them, and which lists own the rows. A test opens a puzzle, turns the screen and lets
 * motion end with rest() before it looks at the result. The room a panel takes is read from the
 * static borders in ScreenMetrics, which change as soon as a panel starts to open, ahead of the
 * panel itself.
 */
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/menu/MenuTab.h"
#include "games/dozudazodUruzez/menu/MenuTabHD.h"
#include "games/dozudazodUruzez/menu/MenuTabLeft.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "support/app/ClueViews.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

TEST(SideTabTest, LandscapeTabsCloseByADragOnTheListsAndOpenByTheirRibbon)
{
    AppDriver app;
    const ClueViews views(app);
    app.play(app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(9))));

    // outward is the sign of the direction in which the tab closes, 1 to the right and -1 to the
    // left. Distances multiplied by it let the same steps serve both tabs.
    struct Side {
        Orientation orientation;
        const SideTab* tab;
        double outward;
        double openRoom;
    };
    for (const Side side : {Side{Orientation::RotatedLeft, app.controller().menuTab(), 1, 305},
                            Side{Orientation::RotatedRight, app.controller().menuTabLeft(), -1, 309}}) {
        SCOPED_TRACE(side.outward > 0 ? "right tab" : "left tab");
        // Goes through portrait first, so that either tab is reached by the same kind of turn.
        views.turn(Orientation::Default);
        views.turn(side.orientation);
        // The width lost to the borders: 305 or 309 while a tab is open and 10 while it is closed.
        const auto roomTaken = [] { return ScreenMetrics::screenWidthOrig - ScreenMetrics::bordersH.width(); };
        const MenuRow& row = views.listRow("1a");
        // Starts 100 units inward from the row's centre, which leaves space to drag outward.
        const QPointF grip = AppDriver::centreOf(row) - AppDriver::at(100 * side.outward, 0);
        const auto dragLists = [&](double outward, double down) {
            app.drag(grip, grip + AppDriver::at(outward * side.outward, down));
            views.rest();
        };
        EXPECT_DOUBLE_EQ(roomTaken(), side.openRoom);

        // Moving 100 of roughly 305 units leaves the tab more than half open, so it slides back.
        dragLists(100, 0);
        EXPECT_TRUE(side.tab->isOpen()) << "released more than half open";
        // The sideways distance equals that of the next drag, which does close the tab; the
        // difference lies in the 120 units downward.
        dragLists(240, 120);
        EXPECT_TRUE(side.tab->isOpen()) << "a steep drag only scrolls";
        dragLists(240, 20);
        EXPECT_FALSE(side.tab->isOpen());
        EXPECT_FALSE(views.canTouch(row));
        EXPECT_DOUBLE_EQ(roomTaken(), 10);

        const DisplayObject& ribbon = side.tab->ribbon();
        // A vertical drag moves the closed tab's ribbon without opening the tab, and the ribbon
        // stops at the top border although the finger goes on to 0.
        app.drag(AppDriver::centreOf(ribbon), {AppDriver::centreOf(ribbon).x(), 0});
        views.rest();
        EXPECT_FALSE(side.tab->isOpen());
        EXPECT_DOUBLE_EQ(ribbon.y(), ScreenMetrics::bordersH.top);

        app.tap(ribbon);
        EXPECT_DOUBLE_EQ(roomTaken(), side.openRoom) << "the border moves before the panel arrives";
        views.rest();
        EXPECT_TRUE(views.canTouch(row));

        dragLists(240, 0);
        // Besides a tap, pulling the ribbon inward opens the tab; afterwards the ribbon's centre
        // lies off the stage.
        app.drag(AppDriver::centreOf(ribbon), AppDriver::centreOf(ribbon) - AppDriver::at(220 * side.outward, 0));
        views.rest();
        EXPECT_TRUE(views.canTouch(row));
        EXPECT_FALSE(QRectF({}, app.stage().size()).contains(AppDriver::centreOf(ribbon)));
    }
}

TEST(SideTabTest, ADragThatIsCancelledLeavesTheTabAsItWas)
{
    AppDriver app;
    const ClueViews views(app);
    app.play(app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(9))));
    views.turn(Orientation::RotatedLeft);
    const SideTab& tab = *app.controller().menuTab();
    ASSERT_TRUE(tab.isOpen());

    const QPointF grip = AppDriver::centreOf(views.listRow("1a")) - AppDriver::at(100, 0);
    app.press(grip);
    // The same 240 units closed the tab in the test above; here the finger stays down.
    app.move(grip + AppDriver::at(240, 0) + QPointF(app.slop(), 0));
    app.advanceFrames(3);
    // Losing the app in mid-drag cancels the gesture. The release after activation must not
    // complete it and close the tab.
    app.deactivate();
    app.activate();
    app.release();
    views.rest();
    EXPECT_TRUE(tab.isOpen());
    EXPECT_TRUE(views.canTouch(views.listRow("1a")));
}

TEST(SideTabTest, ATabletShowsTheOneSetOfRowsInTheListsThatSuitOrientationAndKeyboard)
{
    AppDriver app({.screen = tabletScreen});
    const ClueViews views(app);
    const DozudazodUruzez& game = app.controller();
    app.play(app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(15))));
    EXPECT_FALSE(game.menuTabHD()->isOpen());
    // The right border is at 896 with the tab closed and at 595 with it open, so opening takes 301
    // units.
    EXPECT_DOUBLE_EQ(ScreenMetrics::bordersP.right, 896);

    views.tap(game.menuTabHD()->ribbon());
    EXPECT_DOUBLE_EQ(ScreenMetrics::bordersP.right, 595);

    // The reference is kept through all later steps, and contains(&row) compares by address: the
    // same row object has to move from list to list. The index needs at least 26 down clues.
    const MenuRow& row = *game.menu()->menuDown().rows()[25];
    game.searchTable()->selectWord(*row.theContent());
    const auto isShownIn = [&](const MenuWrapper* lists) {
        views.rest();
        return lists->contains(&row) && views.canTouch(row) && row.redMarker();
    };
    game.keyboardP().showKeyboard();
    EXPECT_TRUE(isShownIn(game.menuIpadP2()));

    game.keyboardP().hideKeyboardOnce();
    EXPECT_TRUE(isShownIn(game.menuIpadP()));

    views.turn(Orientation::RotatedLeft);
    EXPECT_TRUE(isShownIn(game.menu()));
    // The portrait keyboard opens while the screen is in landscape. The rows stay in the landscape
    // lists, and the change shows after the turn back, when menuIpadP2 has them.
    game.keyboardP().showKeyboard();
    EXPECT_TRUE(isShownIn(game.menu())) << "the hidden portrait tab must not take the rows";

    views.turn(Orientation::Default);
    EXPECT_TRUE(isShownIn(game.menuIpadP2()));
    EXPECT_DOUBLE_EQ(ScreenMetrics::bordersP.right, 595);
}

} // namespace
} // namespace dozu
