/*
 * Compares the boxes that a label reports for its characters with sizes worked out from the font's
 * metrics. Positions include a margin of 2 on each side, so a whole label measures 4 more than its
 * text. Wrapping, centring, leading and letter spacing are checked through the same boxes.
 */
#include "platform/overlay/Label.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

// Arial's published metrics, in ems.
constexpr double widthOfW = 1933.0 / 2048;
constexpr double widthOfDigit = 1139.0 / 2048;
constexpr double widthOfBlank = 569.0 / 2048;
constexpr double widthOfBoldM = 1821.0 / 2048;
constexpr double lineHeight = (1854.0 + 434) / 2048;

TEST(LabelTest, FractionalSizesMeasureExactlyInsideTheGutter)
{
    for (const double size : {7.3, 23.4, 120.0}) {
        const Label label("W0 ", {.size = size});
        const QRectF digit = label.characterBox(1).value();
        EXPECT_NEAR(digit.left(), 2 + widthOfW * size, 0.01);
        EXPECT_NEAR(digit.width(), widthOfDigit * size, 0.01);
        EXPECT_EQ(digit.top(), 2);
        // The blank at the end counts towards the width.
        EXPECT_NEAR(label.width(), 4 + (widthOfW + widthOfDigit + widthOfBlank) * size, 0.02);
        EXPECT_NEAR(label.height(), 4 + lineHeight * size, size / 250);
    }
    EXPECT_NEAR(Label("m", {.face = "Arial Bold", .size = 40}).textSize().width(), widthOfBoldM * 40, 0.01);
    EXPECT_NEAR(Label("00", {.size = 20, .letterSpacing = 1}).characterBox(1)->left(), 3 + widthOfDigit * 20, 0.01);
}

TEST(LabelTest, WrapsAlignsAndGivesNoBoxToALineBreak)
{
    Label label("000 00\n0", {.size = 20, .align = Qt::AlignHCenter, .leading = 5});
    // The margins leave 50 for text. "000 00" needs about 61 at size 20, so it breaks at its blank
    // once wrapping is on.
    label.setWidth(54);
    EXPECT_EQ(label.lineCount(), 2);
    label.setWordWrap(true);

    EXPECT_EQ(label.lineCount(), 3);
    EXPECT_EQ(label.width(), 54);
    EXPECT_EQ(label.scaleX(), 1);
    // The second line holds two digits, so the first of them ends at the centre, 54 / 2 = 27.
    EXPECT_NEAR(label.characterBox(4)->right(), 27, 0.01);
    EXPECT_NEAR(label.characterBox(7)->center().x(), 27, 0.01);
    EXPECT_NEAR(label.characterBox(7)->top(), 2 + 2 * (lineHeight * 20 + 5), 0.2);
    // Index 6 is the line break; the others lie outside the eight characters.
    for (const int index : {-1, 6, 8})
        EXPECT_FALSE(label.characterBox(index)) << index;
}

} // namespace
} // namespace dozu
