/*
 * Builds the button from a picture, a stack of copies of it for the pressed look, and a label on
 * top. Later calls change just the label's text and the stack's visibility.
 */
#include "games/dozudazodUruzez/listScreen/buttons/DropdownButton.h"

#include "games/dozudazodUruzez/assets/Palette.h"

namespace dozu {
namespace {

constexpr const char* pictureName = "ms_dropdown1";
/// The picture is translucent, so copies of it on top of each other light it up.
constexpr int pressedCopies = 3;
constexpr double labelInset = 18;
constexpr double arrowRoom = 48;
constexpr double labelHeight = 40;
constexpr double labelLift = 2;

} // namespace

DropdownButton::DropdownButton()
{
    const ImagePtr picture = addPicture(pictureName);
    // Added before the label, so that the copies never cover the text.
    m_pressed = gpuSprite()->add<Sprite>();
    for (int copy = 0; copy < pressedCopies; ++copy)
        m_pressed->addChild(makePicture(pictureName));
    m_pressed->setVisible(false);

    // The box leaves 18 units free at the left and 48 for the arrow at the right: a picture 300
    // wide gives a label of 234. Longer texts are scaled to fit.
    m_label = gpuSprite()->add<TextField>(
        picture->width() - labelInset - arrowRoom, labelHeight, QString(),
        TextStyle{.font = "Aria2", .size = 28, .color = palette::white, .hAlign = HAlign::Left});
    m_label->setAutoScale(true);
    // Centred, then raised a little: in a picture 60 high the label starts at (60 - 40) / 2 - 2 =
    // 8.
    m_label->setPosition(labelInset, (picture->height() - labelHeight) / 2 - labelLift);
}

} // namespace dozu
