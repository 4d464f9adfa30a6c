/*
 * Builds glyph paths with Qt and shifts each one vertically by the middle of an H, so a Q's tail
 * does not lift it.
 */
#include "common/ui/LetterOutline.h"

namespace dozu {

QPainterPath outlineOf(QChar sign, const QFont& font)
{
    QPainterPath outline;
    outline.addText(0, 0, font, sign);
    return outline;
}

QPainterPath centredOutlineOf(QChar letter, const QFont& font)
{
    const QPainterPath outline = outlineOf(letter, font);
    return outline.translated(-outline.boundingRect().center().x(), -outlineOf(u'H', font).boundingRect().center().y());
}

} // namespace dozu
