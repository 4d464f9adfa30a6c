/*
 * Lays out one score as five cells on a coloured band. The cells start at the shared column edges,
 * except that a wide rank pushes the name to the right and narrows it, so that the time column
 * stays in place.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ListElementScoresRow.h"

#include "games/dozudazodUruzez/listScreen/elements/info/PlayTime.h"
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ScoreColumns.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/Escape.h"

namespace dozu {
namespace {

constexpr double textSize = 23;
constexpr double padding = 10;
constexpr double oneLine = 1;
constexpr QRgb alternateColor = 0xE3E3E3;
constexpr QRgb ownColor = 0xFBCC4E;

constexpr double gapAfterRank = 15;
constexpr double nameRoom = 210;
constexpr double gapAfterName = 10;

} // namespace

void ListElementScoresRow::setmeup(double width, int position, const ScoreRow& entry, Emphasis emphasis)
{
    using namespace scoreColumns;
    setWidth(width);
    clearContent();
    // The band is added before the cells so that it lies behind them. Its height of 1 is
    // provisional, as the row's height is known only after the rank has been set.
    const auto band =
        addBox({contentLeft, 0, contentWidth(), 1}, emphasis == Emphasis::Own ? ownColor : alternateColor);
    band->setVisible(emphasis != Emphasis::None);

    const auto rank = addCell(numberText(position + 1.0), left[Rank]);
    // A rank text 46 wide still leaves the name at 100 (39 + 46 + 15). One 80 wide moves it to
    // 134, and the room shrinks from 210 to 340 - 10 - 134 = 196.
    const double nameLeft = std::max(left[Name], left[Rank] + rank->textBounds().right() + gapAfterRank);
    const double room = std::min(nameRoom, left[Time] - gapAfterName - nameLeft);
    addCell(TextHandler::trimString(false, textSize, entry.name, room), nameLeft);
    addCell(minutesText(entry.seconds), left[Time]);
    addCell(numberText(entry.faults), left[Faults]);
    addCell(TextHandler::makeDateString(entry.timestamp, false, false, true), left[Date]);

    setHeight(rank->height() + 2 * padding);
    band->setHeight(height());
}

TextFieldPtr ListElementScoresRow::addCell(const QString& text, double left)
{
    return addText(text, regular(textSize), {left, padding}, width() - left, oneLine);
}

} // namespace dozu
