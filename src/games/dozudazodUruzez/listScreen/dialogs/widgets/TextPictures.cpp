/*
 * Passes the dialogs' font face to TextHandler; single lines are then scaled down to a maximum
 * width, while blocks wrap instead.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/TextPictures.h"

#include "platform/overlay/Bitmap.h"

namespace dozu {
namespace {

constexpr const char* face = "Arial";

DisplayObjectPtr fitted(DisplayObjectPtr line, double maxWidth)
{
    line->setScale(line->scaleX() * std::min(1.0, maxWidth / line->width()));
    return line;
}

} // namespace

DisplayObjectPtr textLine(const QString& text, TextHandler::Style style, double maxWidth)
{
    return fitted(TextHandler::createHeaderText(text, face, style), maxWidth);
}

DisplayObjectPtr boldTextLine(const QString& text, TextHandler::Style style, double maxWidth)
{
    return fitted(TextHandler::createHeaderText(text, face, style, true), maxWidth);
}

DisplayObjectPtr textBlock(const QString& text, double width, TextHandler::Style style, double leading)
{
    return TextHandler::createTextArea(text, width, face, style, Qt::AlignHCenter, leading);
}

} // namespace dozu
