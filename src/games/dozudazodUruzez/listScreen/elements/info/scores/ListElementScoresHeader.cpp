/*
 * Builds the title line of the score table and hangs a rule below it. The titles come from the
 * text handler by column number, and their left edges from the array that the score rows use too.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ListElementScoresHeader.h"

#include "games/dozudazodUruzez/listScreen/elements/info/scores/ScoreColumns.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

constexpr double titleSize = 24;
constexpr double titleTop = 9;
constexpr double gapAboveRule = 11;
constexpr double ruleHeight = 6;
constexpr double gapBelowRule = 4;

} // namespace

void ListElementScoresHeader::setmeup(double width)
{
    // The width is the one input, so the same width again leaves the titles as they are.
    if (width == this->width())
        return;
    setWidth(width);
    clearContent();

    double bottom = 0;
    for (int column = 0; column < scoreColumns::Count; ++column) {
        const double left = scoreColumns::left[column];
        const QString& title = TextHandler::text("optionsScoresColumnText", column);
        // Every pass overwrites `bottom`, so the rule follows the last title.
        bottom = addText(title, bold(titleSize), {left, titleTop}, width - left)->bounds().bottom();
    }
    const auto rule = addBox({contentLeft, bottom + gapAboveRule, contentWidth(), ruleHeight}, palette::black);
    setHeight(rule->bounds().bottom() + gapBelowRule);
}

} // namespace dozu
