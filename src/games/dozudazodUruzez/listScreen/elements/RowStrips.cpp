/*
 * Builds the strips that hang below a row's main part: progress, rating, prize draw and slogan.
 * Each constructor lays out its strip once for the given width, and `setBand` supplies both the
 * background and the height by which the row stacks it.
 */
#include "games/dozudazodUruzez/listScreen/elements/RowStrips.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"
#include "games/dozudazodUruzez/listScreen/elements/RowTexts.h"

namespace dozu {
namespace {

using rows::margin;
using rows::place;

constexpr double gap = 16;
constexpr rows::LineStyle captionStyle{false, 20, 0x5D6772};

} // namespace

void RowStrip::setBand(double width, double height, QRgb color)
{
    m_height = height;
    // Index 0 puts the band behind everything, even when the content was added first.
    addChildAt(std::make_shared<Quad>(width, height, color), 0);
}

ListElementProgress::ListElementProgress(double width, const QString& text, double fraction)
{
    constexpr double barHeight = 8;
    constexpr QRgb trackColor = 0xDDE1E5;
    setBand(width, stripHeight, palette::white);

    const auto caption = rows::makeLine(text, captionStyle);
    // The caption goes in first, at the right margin, because the track takes the width left of
    // it. In a strip 600 wide, a caption of 100 starts at 478 and leaves a track of 440.
    place(*this, caption, width - margin - caption->width(), stripHeight / 2);

    const double trackWidth = caption->x() - gap - margin;
    const double barTop = (stripHeight - barHeight) / 2;
    place(*this, std::make_shared<Quad>(trackWidth, barHeight, trackColor), margin, barTop);
    if (fraction > 0) {
        // A fraction above 1 fills the track and no more; at zero or below no bar is added. A
        // quarter of a 440 track is 110.
        const double filled = trackWidth * std::min(fraction, 1.0);
        place(*this, std::make_shared<Quad>(filled, barHeight, palette::blue), margin, barTop);
    }
}

ListElementRating::ListElementRating(double width, const QString& caption, double sumOfRatings, double noRatings)
{
    constexpr int starCount = 5;
    constexpr double starPitch = 28;
    constexpr double captionLeft = 68;
    constexpr double middle = stripHeight / 2;
    constexpr QRgb bandColor = 0xF7F7F7;
    constexpr rows::LineStyle meanStyle{true, 23.4, palette::charcoal};
    setBand(width, stripHeight, bandColor);

    // The stars are fixed to the right edge and the caption is cut to what remains. At a width of
    // 600 they start at 438, which leaves the caption 354.
    const double starsLeft = width - margin - starCount * starPitch;
    place(*this, rows::makeLine(rows::meanText(sumOfRatings, noRatings), meanStyle), margin, middle);
    place(*this, rows::makeFittedLine(caption, captionStyle, starsLeft - captionLeft - gap), captionLeft, middle);

    // The mean becomes whole stars: a sum of 17 over 4 ratings is 4.25, so four full stars and an
    // empty one.
    const int fullStars = clampedInteger(roundHalfUp(sumOfRatings / noRatings), 0, starCount);
    for (int star = 0; star < starCount; ++star) {
        const auto icon = rows::makeIcon(star < fullStars ? "ms_rows_rating_symbol" : "ms_rows_rating_symbol_empty2");
        place(*this, icon, starsLeft + star * starPitch, middle);
    }
}

ListElementPrizedraw::ListElementPrizedraw(double width, const QString& text)
{
    constexpr QRgb bandColor = 0xFFF3CF;
    constexpr rows::LineStyle style{false, 20, 0x6B4E00};
    setBand(width, stripHeight, bandColor);
    place(*this, rows::makeLine(text, style), margin, stripHeight / 2);
}

ListElementSlogan::ListElementSlogan(double width, const QString& slogan)
{
    constexpr double textMargins = 50;
    constexpr double maxTextHeight = 200;
    constexpr double textTop = 2;
    constexpr double spaceAroundText = 16;
    constexpr double quoteMiddle = 14;
    const TextStyle style{"Kursiv", 22, captionStyle.color, HAlign::Left, VAlign::Top, 7};

    const auto quote = rows::makeIcon("basic_slogan_citation");
    const double textLeft = place(*this, quote, margin, quoteMiddle);
    // The text begins after the margin of 22 and the quote sign, so taking off 50 and the sign's
    // width leaves 28 free on the right.
    const auto text = rows::makeParagraph(slogan, style, width - textMargins - quote->width(), maxTextHeight);
    place(*this, text, textLeft, textTop);
    // The band comes last here because its height follows from the wrapped text: text 104 high
    // gives a strip of 120.
    setBand(width, text->height() + spaceAroundText, palette::white);
}

} // namespace dozu
