/*
 * Lays out a title, a body text and, for a download block, a button below them. bodyFor() supplies
 * the text both to build() and to hasContentFor(), so an empty body means that there is nothing to
 * show. The button exists only after a download block has been built.
 */
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementMiddleLine.h"

#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

constexpr double textSize = 24;
constexpr double bodyTop = 70;
constexpr double bottomGap = 25;

constexpr double gapAboveButton = 10;
constexpr QMarginsF buttonPadding(15, 10, 15, 10);
constexpr QRgb pressedColor = 0xFDE092;

} // namespace

ListElementMiddleLine::ListElementMiddleLine(Type type)
    : m_type(type)
{
}

void ListElementMiddleLine::setPressed(bool pressed)
{
    // Other types have no button, nor has a download block before its first build(), so the call
    // then does nothing.
    if (m_button)
        m_button->setColor(pressed ? pressedColor : palette::amber);
}

void ListElementMiddleLine::build()
{
    addTitle(TextHandler::text("profilesMiddle", static_cast<int>(m_type)));
    const TextStyle style = m_type == Type::Slogan ? italic(textSize, textLeading) : regular(textSize, textLeading);
    double bottom = addText(bodyFor(*provider()), style, {contentLeft, bodyTop}, contentWidth())->bounds().bottom();
    if (m_type == Type::Download)
        bottom = addButton(bottom + gapAboveButton);
    setHeight(bottom + bottomGap);
}

QString ListElementMiddleLine::bodyFor(const PuzzleProvider& provider) const
{
    // A missing date becomes an empty string, which makes hasContentFor() return false.
    const auto dateText = [](double date) { return isPresent(date) ? TextHandler::makeDateString(date) : QString(); };
    switch (m_type) {
    case Type::Slogan:
        return provider.slogan();
    case Type::Bio:
        return provider.info();
    case Type::MemberSince:
        return dateText(provider.providerSince());
    case Type::LastPublication:
        return dateText(provider.lastPublication());
    case Type::Download:
        break;
    }
    return TextHandler::text("downloadAuthor", 1);
}

double ListElementMiddleLine::addButton(double y)
{
    // The box is added before the label so that it lies behind it. Its size of 1 by 1 is
    // provisional, because the label must be laid out before its extent is known.
    m_button = addBox({contentLeft, y, 1, 1}, palette::amber);
    const auto label = addText(TextHandler::text("downloadAuthor", 0), bold(textSize, textLeading),
                               m_button->position() + QPointF(buttonPadding.left(), buttonPadding.top()),
                               contentWidth() - buttonPadding.left() - buttonPadding.right());
    const QSizeF size = QSizeF(label->textBounds().right(), label->height()).grownBy(buttonPadding);
    m_button->setSize(size.width(), size.height());
    // This is the label's bottom, not the box's, which lies 10 units lower. Of the bottomGap of 25
    // that build() adds, 15 units therefore remain below the box.
    return label->bounds().bottom();
}

} // namespace dozu
