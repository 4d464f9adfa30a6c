/*
 * Lays out a comment from top to bottom: date, name and location with rules between them, then the
 * text in a box and, where there is one, the answer in an indented box of another colour. Every
 * helper takes the y where its part begins and returns the bottom of that part, so the calls must
 * stay in display order, with the gaps added by the caller. The last bottom gives the block its
 * height.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementComment.h"

#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

constexpr double top = 14;
constexpr double textLeft = 32;
constexpr double lineGap = 8;
constexpr double maxLineHeight = 200;
constexpr double dateSize = 22;
constexpr double nameSize = 26;
constexpr double locationSize = 19;

constexpr double ruleHeight = 6;
constexpr double gapAboveName = 9;
constexpr double gapBelowName = 10;
constexpr double gapAboveLocation = 6;

constexpr double quoteSize = 24;
constexpr double quoteLeading = 14;
constexpr double quotePadding = 10;
constexpr double maxQuoteHeight = 800;
constexpr QRgb commentColor = 0xE2E2E2;
constexpr QRgb answerColor = 0xFEE6AC;
constexpr double answerIndent = 20;
constexpr double gapAboveAnswer = 15;
constexpr double bottomGap = 20;

bool isAnswered(const PuzzleComment& comment)
{
    // An answer of fewer than two characters, or the word "null", counts as none.
    return comment.answer.size() >= 2 && comment.answer != "null";
}

} // namespace

void ListElementComment::setmeup(double width, const ABasicInfoObject& item)
{
    setWidth(width);
    const PuzzleComment& comment = item.data;
    // `m_comment` is empty at first and an empty optional equals no comment, so the first call
    // always lays out, even for a blank comment.
    if (comment == m_comment)
        return;
    m_comment = comment;

    clearContent();
    double y = addHeading(comment, top);
    y = addQuote(comment.text, 0, commentColor, y + lineGap);
    if (isAnswered(comment)) {
        // The answer carries no name of its own; it is headed with the name of the puzzle's
        // author.
        y = addLine("▪ " + item.puzzle->authorname(), regular(nameSize), y + gapAboveAnswer);
        y = addQuote(comment.answer, answerIndent, answerColor, y + lineGap);
    }
    setHeight(y + bottomGap);
}

double ListElementComment::addHeading(const PuzzleComment& comment, double y)
{
    y = addLine(TextHandler::makeDateString(comment.time, true), bold(dateSize), y);
    y = addRule(y + lineGap);
    y = addLine(comment.name, regular(nameSize), y + gapAboveName);
    y = addRule(y + gapBelowName);
    return addLine(comment.location, regular(locationSize), y + gapAboveLocation);
}

double ListElementComment::addLine(const QString& text, const TextStyle& style, double y)
{
    // Keeps the same inset on the right as `textLeft` makes on the left.
    const double lineWidth = contentWidth() - 2 * (textLeft - contentLeft);
    return addText(text, style, {textLeft, y}, lineWidth, maxLineHeight)->bounds().bottom();
}

double ListElementComment::addRule(double y)
{
    return addBox({contentLeft, y, contentWidth(), ruleHeight}, palette::black)->bounds().bottom();
}

double ListElementComment::addQuote(const QString& text, double indent, QRgb color, double y)
{
    // The box comes first because the text takes its position and width from it. Its height of 1
    // only holds until the text is wrapped. The indent is added on the left and taken off the
    // width, so both kinds of box end at the same right edge.
    const auto box = addBox({textLeft + indent, y, contentWidth() - indent, 1}, color);
    const auto field =
        addText(text, regular(quoteSize, quoteLeading), box->position() + QPointF(quotePadding, quotePadding),
                box->width() - 2 * quotePadding, maxQuoteHeight);
    // A text 60 high makes a box of 80, with 10 free above and below.
    box->setHeight(field->height() + 2 * quotePadding);
    return box->bounds().bottom();
}

} // namespace dozu
