/*
 * Draws a coloured rectangle with a dark cover for the pressed look and a block of label and
 * optional icon. The owner sets the size, which scales the rectangles; the block follows the
 * height, but across it moves only when a width is forced.
 */
#include "games/dozudazodUruzez/listScreen/buttons/RowButton.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/assets/Sounds.h"

namespace dozu {
namespace {

constexpr double margin = 30;
constexpr double labelSize = 26;
constexpr double labelHeight = 40;
constexpr double pressedOpacity = 0.5;

} // namespace

// The rectangles are 1 by 1, so a width or height can serve directly as their scale. The members'
// order sets the layers: the cover lies over the base but under the block, so a press leaves the
// label bright.
RowButton::RowButton(QRgb baseColor, const QString& iconName, const QString& text)
    : m_base(gpuSprite()->add<Quad>(1, 1, baseColor))
    , m_pressed(gpuSprite()->add<Quad>(1, 1, palette::black))
    , m_block(gpuSprite()->add<Sprite>())
    , m_label(makeLine(text, "Second", labelSize, palette::white, labelHeight))
{
    m_pressed->setAlpha(pressedOpacity);
    m_pressed->setVisible(false);
    if (!iconName.isEmpty()) {
        m_icon = makePicture(iconName);
        // The icon takes the label's width and is centred on its height; being added first, it
        // lies behind the text.
        m_icon->setWidth(m_label->width());
        m_icon->setY((labelHeight - m_icon->height()) / 2);
        m_block->addChild(m_icon);
    }
    m_block->addChild(m_label);
    m_block->setX(margin);
}

void RowButton::pressIt()
{
    // Only the first call of a press clicks, as the cover is visible from then on.
    if (!m_pressed->isVisible())
        Sounds::playButton();
    m_pressed->setVisible(true);
}

void RowButton::setWidth(double width)
{
    m_size.setWidth(width);
    m_base->setScaleX(width);
    m_pressed->setScaleX(width);
}

void RowButton::setHeight(double height)
{
    m_size.setHeight(height);
    m_base->setScaleY(height);
    m_pressed->setScaleY(height);
    // Centres the label: a height of 100 puts it at 30.
    m_block->setY((height - labelHeight) / 2);
}

void RowButton::setStatus(bool status)
{
    if (m_icon)
        m_icon->setVisible(status);
}

double RowButton::getMinWidth() const
{
    // A label 120 wide asks for 2 * 30 + 120 = 180 unless a width is forced.
    return m_forcedWidth > 0 ? m_forcedWidth : 2 * margin + m_label->width();
}

void RowButton::forceMinWidth(double width)
{
    m_forcedWidth = width;
    // Forcing 200 around a label 120 wide puts it at 40. With 0, getMinWidth falls back to the
    // label and its margins, and the label returns to 30.
    m_block->setX((getMinWidth() - m_label->width()) / 2);
}

} // namespace dozu
