/*
 * Lays out the thumb for several positions of a content against a fixed view and track, then
 * follows the indicator's alpha on a clock that is moved by hand.
 */
#include "common/ui/scrollbars/ScrollIndicator.h"

#include "platform/display/Quad.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class ScrollIndicatorTest : public testing::Test {
protected:
    /// The thumb's start and length for a view from 100 to 600 and a track from 110 to 510.
    std::pair<int, int> follow(double start, double length)
    {
        m_indicator->follow({0, start, 1, length}, {0, 100, 1, 500}, {0, 110, 1, 400}, false);
        return {qRound(m_indicator->y()), qRound(m_indicator->height())};
    }

    ManualClock m_clock{0};
    std::shared_ptr<ScrollIndicator> m_indicator =
        std::make_shared<ScrollIndicator>(std::make_shared<Quad>(8, 8), Qt::Vertical, 0.5);
};

TEST_F(ScrollIndicatorTest, ShowsThePartInViewAndShrinksPastTheEnds)
{
    // Of the content's 1000, 250 lie above the view and 500 within it. The thumb thus starts a
    // quarter down the track of 400, at 110 + 100, and covers half of it.
    EXPECT_EQ(follow(-150, 1000), std::pair(210, 200));
    EXPECT_EQ(follow(200, 1000), std::pair(110, 160));
    // Nothing is in view, yet a thumb of 15 remains and ends with the track, at 510.
    EXPECT_EQ(follow(-5000, 1000), std::pair(495, 15));
    EXPECT_EQ(follow(150, 300), std::pair(110, 400));
    EXPECT_EQ(follow(60, 300), std::pair(150, 360));
}

TEST_F(ScrollIndicatorTest, ShowsWhileItMovesAndFadesAtRest)
{
    follow(100, 1000);
    EXPECT_EQ(m_indicator->alpha(), 0);
    follow(0, 1000);
    follow(0, 1000);
    m_clock.advance(220);
    EXPECT_EQ(m_indicator->alpha(), 0.5);
    m_clock.advance(330);
    EXPECT_EQ(m_indicator->alpha(), 0);
}

} // namespace
} // namespace dozu
