/*
 * Supplies the pictures and the single-line labels that the buttons are built from.
 */
#include "games/dozudazodUruzez/listScreen/buttons/ListButton.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"

#include <cmath>

namespace dozu {

ImagePtr ListButton::makePicture(const QString& name)
{
    return std::make_shared<Image>(AssetsPooler::giveMeTexture(name, "main"));
}

// Later pictures lie above earlier ones. The picture is returned so that a button can keep it and
// switch it.
ImagePtr ListButton::addPicture(const QString& name)
{
    auto picture = makePicture(name);
    m_sprite->addChild(picture);
    return picture;
}

TextFieldPtr makeLine(const QString& text, const QString& font, double size, QRgb color, double height)
{
    constexpr double unlimited = 4000;
    constexpr double gutters = 6;
    // The text is first set in a box too wide to wrap it, then the box shrinks to the measured
    // right edge: 120.3 gives 121 + 6 = 127. This needs left alignment, as otherwise the edge
    // would depend on the wide box.
    auto line = std::make_shared<TextField>(
        unlimited, height, text, TextStyle{.font = font, .size = size, .color = color, .hAlign = HAlign::Left});
    line->setWidth(std::ceil(line->textBounds().right()) + gutters);
    return line;
}

} // namespace dozu
