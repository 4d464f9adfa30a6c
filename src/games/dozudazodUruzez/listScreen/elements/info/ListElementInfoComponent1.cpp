/*
 * Puts a title tab over a wrapped text and keeps both strings, so that a call with the same ones
 * leaves the layout alone.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoComponent1.h"

namespace dozu {
namespace {

constexpr double textSize = 26;
constexpr double maxTextHeight = 1000;
constexpr double bottomGap = 30;

} // namespace

void ListElementInfoComponent1::setmeup(double width, const QString& title, const QString& content)
{
    setWidth(width);
    if (title == m_title && content == m_content)
        return;
    m_title = title;
    m_content = content;

    clearContent();
    addTitle(title);
    const auto text =
        addText(content, regular(textSize, textLeading), {contentLeft, contentTop}, contentWidth(), maxTextHeight);
    // The height follows the wrapped text, so whoever stacks these blocks must fill them first.
    setHeight(text->bounds().bottom() + bottomGap);
}

} // namespace dozu
