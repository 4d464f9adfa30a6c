/*
 * Types on the on-screen keyboard with simulated fingers and checks the letters that reach the
 * board. AppDriver moves the touches and the clock, KeyboardDriver finds the keys, and the fixture
 * reads the outcome from the board and from the bubbles shown over pressed keys. A letter is
 * entered a moment after the finger lifts, and a rest position is reached after an animation, so a
 * test has to advance the clock before it looks.
 */
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "support/app/KeyboardDriver.h"
#include "support/app/ShownTexts.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class VirtualKeyboardTest : public testing::Test {
protected:
    VirtualKeyboardTest()
    {
        app.play(app.addPuzzle(sample::puzzleFields(9001, {"ABCDEFGH", "IJKLMNOP"})));
        board().select({0, 0}, SearchTable::Force::Across);
    }

    SearchTable& board() { return *app.controller().searchTable(); }
    QString letters() { return board().letters().trimmed(); }
    QString bubbles() { return shownTexts(keys.field()).join(""); }

    void dragHandleBy(QPointF units)
    {
        const QPointF from = AppDriver::centreOf(keys.handle());
        const QPointF way = units * ScreenMetrics::newScale;
        // The drag is lengthened by the touch slop in its own direction, so the handle itself
        // moves by the requested distance. With a way of 60 and a slop of 10 the finger travels
        // 70. The units must not be (0, 0), which would divide by zero.
        app.drag(from, from + way * (1 + app.slop() / std::hypot(way.x(), way.y())));
        app.advance(750);
    }

    AppDriver app;
    KeyboardDriver keys{app};
};

TEST_F(VirtualKeyboardTest, EntersTheLetterUnderTheLiftedFinger)
{
    keys.toggle();
    app.press(keys.key('Q'));
    EXPECT_EQ(bubbles(), "Q");
    app.move(keys.key('W'));
    app.move(keys.key('D'));
    EXPECT_EQ(bubbles(), "D");
    app.release();
    // The letter is still absent 17 after the lift and has arrived by 19.
    app.advance(17);
    EXPECT_EQ(letters(), "");
    app.advance(2);
    EXPECT_EQ(letters(), "D");
    EXPECT_EQ(bubbles(), "");

    app.drag(keys.key('E'), keys.key('E') - QPointF(0, 500));
    app.advance(50);
    EXPECT_EQ(letters(), "D") << "a finger that slides off the keys enters nothing";

    app.tap(keys.key('P'));
    app.tap(keys.key('A'));
    // The point lies slightly nearer to M and must count as M.
    app.tap(keys.key('M') * 0.52 + keys.key('N') * 0.48);
    app.advance(50);
    EXPECT_EQ(letters(), "DPAM") << "neither a quick touch nor one between two keys is lost";
}

TEST_F(VirtualKeyboardTest, TwoThumbsThatOverlapLoseNoLetter)
{
    keys.toggle();
    app.press(keys.key('S'), 0);
    // The second finger's press enters the S at once. Moving the first finger on to D and lifting
    // it then adds nothing, and the next press enters the O in the same way.
    app.press(keys.key('O'), 1);
    app.move(keys.key('D'), 0);
    EXPECT_EQ(bubbles(), "O");
    app.release(0);
    app.advance(50);
    app.press(keys.key('A'), 0);
    app.release(0);
    app.release(1);
    app.advance(50);
    EXPECT_EQ(letters(), "SOA");

    const QPointF nearTheEdge = keys.key('K') * 0.55 + keys.key('L') * 0.45;
    app.press(nearTheEdge);
    app.move(nearTheEdge + QPointF(15, 0));
    app.release();
    app.advance(50);
    EXPECT_EQ(letters(), "SOAK") << "a finger that only rolls stays on its key";
}

TEST_F(VirtualKeyboardTest, ACancelledTouchEntersNoLetterAndLeavesTheKeysWhereTheyWere)
{
    keys.toggle();
    const auto cancel = [&] {
        // Leaving the app cancels the touch, so the release that follows must not enter the D.
        app.deactivate();
        app.activate();
        app.release();
        app.advance(750);
    };
    app.press(keys.key('Q'));
    app.move(keys.key('D'));
    cancel();
    EXPECT_EQ(letters(), "");
    EXPECT_EQ(bubbles(), "");

    const QPointF handle = AppDriver::centreOf(keys.handle());
    app.press(handle);
    app.move(handle + QPointF(0, 200 * ScreenMetrics::newScale + app.slop()));
    app.advanceFrames(3);
    // This makes sure that the handle was really pulled down before the cancel. The keys then
    // return to 50, where they rest when open.
    ASSERT_GT(keys.field().y(), 150);
    cancel();
    EXPECT_TRUE(keys.keyboard().keyboardShown());
    EXPECT_DOUBLE_EQ(keys.field().y(), 50);
}

TEST_F(VirtualKeyboardTest, TheArrangementChangesWhenTheGameIsShownAgain)
{
    keys.toggle();
    const QPointF topRow = keys.key('Y');
    const QPointF bottomRow = keys.key('Z');
    OptionsDialog::theOptionsObject().setQWERTZ(true);
    // The new setting does not yet apply, so this place still gives Y. After the return to the
    // game it gives Z, and the bottom one Y.
    app.tap(topRow);
    app.advance(50);
    app.controller().gotoInfoScreen();
    app.controller().returnIntoGame();
    app.tap(topRow);
    app.tap(bottomRow);
    app.advance(50);
    EXPECT_EQ(letters(), "YZY");
}

TEST_F(VirtualKeyboardTest, BackspaceRepeatsWhileHeldAndSkipDoesNot)
{
    keys.type("QQQQQQQ");
    board().select({6, 0}, SearchTable::Force::Across);
    app.press(keys.backspace());
    // The waits add up. The press deletes one letter at once, the first repeat falls between 840
    // and 850, the second between 1120 and 1130, and the third by 1412.
    const std::pair<double, int> waitsAndLettersLeft[] = {{0, 6}, {840, 6}, {10, 5}, {270, 5}, {10, 4}, {282, 3}};
    for (const auto& [wait, lettersLeft] : waitsAndLettersLeft) {
        app.advance(wait);
        EXPECT_EQ(letters().size(), lettersLeft) << wait;
    }
    // Sliding off the key ends the repeats, though the finger stays down for another 1000.
    app.move(keys.backspace() - QPointF(0, 900));
    app.advance(1000);
    app.release();
    app.advance(50);
    EXPECT_EQ(letters(), "QQQ");

    board().select({4, 0}, SearchTable::Force::Across);
    // A hold of 1400 would be enough for two repeats of backspace, yet the selection moves by one
    // cell.
    app.hold(keys.skip(), 1400);
    app.advance(50);
    EXPECT_EQ(board().selectedCell(), QPoint(5, 0));
    EXPECT_EQ(letters(), "QQQ");
}

TEST_F(VirtualKeyboardTest, TheRibbonPullsTheKeysUpDownAndSideways)
{
    const QPointF closed = keys.field().position();
    // The drags build on each other: 60 up is too little to open the keys and 100 is enough, then
    // 20 down leaves them open and 40 closes them.
    const std::pair<double, bool> dragsAndOutcomes[] = {{-60, false}, {-100, true}, {20, true}, {40, false}};
    for (const auto& [distance, opens] : dragsAndOutcomes) {
        dragHandleBy({0, distance});
        EXPECT_EQ(keys.keyboard().keyboardShown(), opens) << distance;
        EXPECT_DOUBLE_EQ(keys.field().y(), opens ? 50 : closed.y()) << distance;
    }

    app.turn(Orientation::RotatedLeft);
    keys.toggle();
    const double centred = keys.field().x();
    EXPECT_NEAR(AppDriver::centreOf(keys.field()).x() / ScreenMetrics::newScale, ScreenMetrics::bordersH.right / 2, 2);
    // The first drag falls back to the centre, and a second one of the same length brings the keys
    // to rest 55 to the right.
    dragHandleBy({100, 0});
    EXPECT_EQ(keys.field().x(), centred);
    dragHandleBy({100, 0});
    EXPECT_NEAR(keys.field().x(), centred + 55, 1);

    EXPECT_NE(keys.field().hitTest(keyLayout::panel.center()), nullptr);
    // A touch just left of the panel finds nothing in the field.
    EXPECT_EQ(keys.field().hitTest(keyLayout::panel.topLeft() + QPointF(-3, 100)), nullptr);
}

} // namespace
} // namespace dozu
