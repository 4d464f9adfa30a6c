/*
 * Sets a help text in one field under a gap and takes the block's height from where that text
 * ends.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/help/ListElementHelpComponent1.h"

namespace dozu {
namespace {

constexpr double textSize = 26;
constexpr double topGap = 15;
constexpr double bottomGap = 40;

} // namespace

void ListElementHelpComponent1::setmeup(double width, const QString& text)
{
    setWidth(width);
    // The same page again keeps its field and its height.
    if (text == m_text)
        return;
    m_text = text;

    clearContent();
    TextStyle style = regular(textSize, textLeading);
    style.font = "HelpFont";
    setHeight(addText(text, style, {contentLeft, topGap}, contentWidth())->bounds().bottom() + bottomGap);
}

} // namespace dozu
