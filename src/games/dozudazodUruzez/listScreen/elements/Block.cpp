/*
 * Draws the sheet and stripe that a section stands on and gives subclasses the tools to fill it
 * with titles, texts, boxes and stacked parts. The sheet and stripe are unit-sized quads stretched
 * by scale, so a resize never touches the content. A subclass that rebuilds its content calls
 * clearContent first and then adds parts from the bottom layer up.
 */
#include "games/dozudazodUruzez/listScreen/elements/Block.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"
#include "platform/display/Image.h"

namespace dozu {
namespace {

constexpr double rightMargin = 20;

constexpr double titleTabPadding = 55;
constexpr double titleTop = 9;
constexpr double titleSize = 26;
constexpr double titleHeight = 36;

TextStyle styleOf(const char* font, double size, double leading)
{
    return {font, size, palette::black, HAlign::Left, VAlign::Top, leading};
}

/// The picture's rounded end, after a straight slice of it that is stretched to make up the width.
SpritePtr makeTitleTab(double width)
{
    constexpr double transparentBorder = 1;
    constexpr double sliceLeft = 4;
    constexpr double sliceWidth = 2;
    const TexturePtr picture = AssetsPooler::giveMeTexture("titleTab", "main");
    const auto tab = std::make_shared<Sprite>();
    const auto addPart = [&](double left, double right) {
        return tab->add<Image>(Texture::fromRegion(picture, {left, 0, right - left, picture->height()}));
    };
    // With a picture 60 wide and a tab of 200, the end piece is cut from 6 to 60, so it is 54 wide
    // and stands at x 147. The slice is stretched from 0 to 147 to meet it, and the picture's
    // transparent last column falls beyond 200.
    const auto end = addPart(sliceLeft + sliceWidth, picture->width());
    end->setX(width + transparentBorder - end->width());
    addPart(sliceLeft, sliceLeft + sliceWidth)->setWidth(end->x());
    tab->setY(-transparentBorder);
    return tab;
}

} // namespace

Block::Block()
{
    m_sheet->setX(-bleed);
}

void Block::setWidth(double width)
{
    m_width = width;
    // The sheet's quad is 1 wide, so its scale is its width: a block of 300 gets a sheet from -10
    // to 310.
    m_sheet->setScaleX(width + 2 * bleed);
}

void Block::setHeight(double height)
{
    m_height = height;
    m_sheet->setScaleY(height);
    m_stripe->setScaleY(height);
}

TextStyle Block::regular(double size, double leading)
{
    return styleOf("Aria2", size, leading);
}

TextStyle Block::bold(double size, double leading)
{
    return styleOf("Second", size, leading);
}

TextStyle Block::italic(double size, double leading)
{
    return styleOf("Kursiv", size, leading);
}

double Block::contentWidth() const
{
    return m_width - contentLeft - rightMargin;
}

void Block::clearContent()
{
    // This takes off the sheet and stripe too. The members keep them alive, and they go back first
    // so that new content lies above them.
    removeChildren();
    addChild(m_sheet);
    addChild(m_stripe);
}

void Block::addTitle(const QString& title)
{
    // The tab's width depends on the measured text, so the label has to exist before the tab. It
    // is added again afterwards to lie over the tab.
    const auto label = addText(title, bold(titleSize), {contentLeft, titleTop}, contentWidth(), titleHeight);
    label->setColor(palette::white);
    addChild(makeTitleTab(label->textBounds().right() + titleTabPadding));
    addChild(label);
}

TextFieldPtr Block::addText(const QString& text, const TextStyle& style, QPointF position, double width,
                            double maxHeight)
{
    auto field = rows::makeParagraph(text, style, width, maxHeight);
    field->setPosition(position);
    addChild(field);
    return field;
}

std::shared_ptr<Quad> Block::addBox(const QRectF& rect, QRgb color)
{
    // A quad of side 1 takes the rectangle's size as its scale.
    auto box = add<Quad>(1, 1, color);
    box->setPosition(rect.topLeft());
    box->setScale(rect.width(), rect.height());
    return box;
}

double Block::stack(const DisplayObjectPtr& part, double y)
{
    part->setPosition(0, y);
    addChild(part);
    // The result can be passed as `y` for the next part: one 40 high placed at 75 returns 115.
    return y + part->height();
}

} // namespace dozu
