/*
 * Drives a Viewport with pans, pinches and selections and checks where its grid comes to rest.
 * Time passes through a ManualClock, and a frame subscription calls adaptPos(), which carries
 * springs, glides and pans forward. The viewport asks for its free area through a callback on
 * m_room, so a test changes the area by assigning to m_room and letting the clock run. Expected
 * places are the grid's top left corner in pixels, worked out as a target in the area minus zoom
 * times board units.
 */
#include "games/dozudazodUruzez/board/Viewport.h"

#include "platform/time/Clock.h"
#include "platform/time/Frames.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

/// A grid of 1000 x 1000 board units, so of a greatest zoom of 2.048, in a free area of 600 x 900.
class ViewportTest : public testing::Test {
protected:
    // The zoom becomes 600 / 1000 = 0.6, so the grid is also 600 high and fits into the 900 of the
    // free height.
    ViewportTest() { m_viewport.fitWidth(600); }

    void rest() { m_clock.advance(3000); }

    /// Moves the grid and lets go of it once it has lost its speed.
    void move(QPointF offset, double factor = 1, QPointF pivot = {})
    {
        m_viewport.onTransform(offset, factor, pivot);
        m_clock.advance(500);
        m_viewport.endGest(TransformGesture::Outcome::Ended);
        rest();
    }

    // The pivot (0, 100) is the grid's own corner, so the grid stays there while it grows to 2000
    // x 2000, larger than the area both ways.
    void zoomInAtTheCorner() { move({}, 2 / m_viewport.zoom(), {0, 100}); }

    void expectAt(double x, double y)
    {
        EXPECT_NEAR(m_viewport.gridRect().x(), x, 0.01);
        EXPECT_NEAR(m_viewport.gridRect().y(), y, 0.01);
    }

    ManualClock m_clock{0};
    // The four numbers are edges, not a size: the area runs from 100 down to 1000. The room is
    // declared ahead of the viewport, whose callback reads it.
    Viewport::Room m_room{.borders = {0, 100, 600, 1000}};
    Viewport m_viewport{{1000, 1000}, [this] { return m_room; }};
    Subscription m_frames = Frames::onEvery([this] { m_viewport.adaptPos(); });
};

TEST_F(ViewportTest, AGridAsWideAsTheAreaMovesOnlyUpAndDown)
{
    m_viewport.onTransform({50, 50}, 1, {});
    expectAt(0, 150);
    move({0, 900});
    // The lower edge stops the grid: 400 + 0.6 * 1000 = 1000.
    expectAt(0, 400);

    m_room.keyboard = 200;
    rest();
    expectAt(0, 233);
}

TEST_F(ViewportTest, ALargeGridSpringsBackToTheEdges)
{
    zoomInAtTheCorner();
    move({300, 300});
    expectAt(0, 100);

    m_room.solutionKey = 130;
    move({0, 300});
    expectAt(0, 230);

    m_room.keyboard = 300;
    move({-5000, -5000});
    // The right edge ends at 600 and the lower one at 702, two pixels past the top of the keyboard
    // at 700.
    expectAt(600 - 2000, 1000 - 300 - 2000 + 2);
}

TEST_F(ViewportTest, AFlickGlidesNineTimesItsLastStep)
{
    zoomInAtTheCorner();
    m_viewport.onTransform({-20, -30}, 1, {});
    m_viewport.adaptPos();
    m_viewport.endGest(TransformGesture::Outcome::Ended);
    rest();
    // One step of -20 by hand and nine more of gliding make -200; downwards, -30 becomes -300.
    EXPECT_NEAR(m_viewport.gridRect().x(), -200, 0.1);
    EXPECT_NEAR(m_viewport.gridRect().y(), 100 - 300, 0.1);
}

TEST_F(ViewportTest, ACancelledFlickStopsWhereTheFingersLeftIt)
{
    zoomInAtTheCorner();
    const QPointF before = m_viewport.gridRect().topLeft();
    m_viewport.onTransform({-20, -30}, 1, {});
    m_viewport.adaptPos();
    m_viewport.endGest(TransformGesture::Outcome::Cancelled);
    rest();
    EXPECT_EQ(m_viewport.gridRect().topLeft(), before + QPointF(-20, -30));
}

TEST_F(ViewportTest, TheZoomEasesBackIntoItsRangeAboutThePinch)
{
    move({}, 10, {300, 400});
    EXPECT_NEAR(m_viewport.zoom(), 2.048, 1e-9);
    // The pivot lies on board unit (500, 500), as 0.6 * 500 = 300 from the corner. It stays under
    // the fingers at the greatest zoom: 500 * 2.048 = 1024.
    expectAt(300 - 1024, 400 - 1024);
    EXPECT_FALSE(m_viewport.isZooming());

    move({}, 0.1, {300, 400});
    EXPECT_NEAR(m_viewport.zoom(), 0.6, 1e-9);
    expectAt(0, 100);
    EXPECT_FALSE(m_viewport.isZooming());
}

TEST_F(ViewportTest, PansToTheLastWordOrToItsSquareWhereItDoesNotFit)
{
    zoomInAtTheCorner();
    m_room.keyboard = 300;
    // This pan is still under way when the next selection comes 40 ms later, and the later one
    // decides where the grid ends.
    m_viewport.reposition({900, 900, 100, 50}, {900, 900, 50, 50});
    m_clock.advance(40);
    m_viewport.reposition({400, 400, 200, 50}, {400, 400, 50, 50});
    rest();
    // The word is 400 wide at zoom 2 and fits, so its centre (500, 425) goes to the middle of the
    // area, (300, 400).
    expectAt(300 - 2 * 500, 400 - 2 * 425);

    // This word is 2 * 400 = 800 high where 600 are free, so the square is followed instead.
    m_viewport.reposition({600, 300, 60, 400}, {600, 600, 60, 60});
    rest();
    expectAt(300 - 2 * 630, 400 - 2 * 620);

    // A gesture is under way from here, so the selection that follows must not pull the grid from
    // under the fingers.
    m_viewport.onTransform({}, 1, {});
    m_viewport.reposition({0, 0, 100, 50}, {0, 0, 50, 50});
    move({});
    expectAt(300 - 2 * 630, 400 - 2 * 620);
}

TEST_F(ViewportTest, TheKeyboardAndATurnLeaveTheSelectedSquareInView)
{
    zoomInAtTheCorner();
    m_viewport.reposition({400, 400, 200, 50}, {400, 400, 50, 50});
    rest();
    m_room.keyboard = 200;
    rest();
    // The middle is still that of the area without a keyboard, (100 + 1000) / 2 = 550: the square
    // ends at 600, above the keyboard at 800, so nothing moves.
    expectAt(300 - 2 * 500, 550 - 2 * 425);

    // Now the keyboard begins at 500 and would cover the square, so the word moves to the new
    // middle, (100 + 500) / 2 = 300.
    m_room.keyboard = 500;
    rest();
    expectAt(300 - 2 * 500, 300 - 2 * 425);

    m_room = {.borders = {0, 100, 900, 200 + 100}};
    m_viewport.enter(m_room.borders, true);
    rest();
    expectAt(450 - 2 * 500, 200 - 2 * 425);

    // Without a selection, the middle of the grid, unit (500, 500), takes the place of the word's
    // centre.
    m_viewport.forgetSelection();
    m_viewport.enter(m_room.borders, true);
    rest();
    expectAt(450 - 1000, 200 - 1000);
}

TEST_F(ViewportTest, AShortGridGivesWayOnlyForASquareUnderTheRibbonOrTheStrip)
{
    m_room.keyboard = 200;
    move({0, 900});
    m_viewport.reposition({0, 500, 500, 100}, {0, 500, 100, 100});
    rest();
    expectAt(0, 233);

    // At 233 this square would end at 233 + 600 = 833, below the keyboard's top at 800. The grid
    // gives way to 186, where it ends at 786.
    m_viewport.reposition({0, 900, 500, 100}, {0, 900, 100, 100});
    rest();
    expectAt(0, 186);

    m_room.solutionKey = 130;
    m_viewport.reposition({0, 0, 500, 100}, {0, 0, 100, 100});
    rest();
    // The upper edge is now 100 + 130 = 230, and a square of the first row has to start there.
    expectAt(0, 230);
}

} // namespace
} // namespace dozu
