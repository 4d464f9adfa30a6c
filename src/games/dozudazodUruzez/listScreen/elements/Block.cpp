#include "games/dozudazodUruzez/listScreen/elements/Block.h"

#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"

namespace dozu {
namespace {

constexpr double rightMargin = 20;

constexpr QRgb titleTabColor = 0x2594DE;
constexpr double titleTabHeight = 50;
constexpr double titleTabPadding = 55;
constexpr double titleTop = 9;
constexpr double titleSize = 26;
constexpr double titleHeight = 36;

TextStyle styleOf(const char* font, double size, double leading)
{
    return {font, size, palette::black, HAlign::Left, VAlign::Top, leading};
}

} // namespace

Block::Block()
{
    m_sheet->setX(-bleed);
}

void Block::setWidth(double width)
{
    m_width = width;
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
    removeChildren();
    addChild(m_sheet);
    addChild(m_stripe);
}

void Block::addTitle(const QString& title)
{
    const auto tab = addBox({0, 0, 1, titleTabHeight}, titleTabColor);
    const auto label = addText(title, bold(titleSize), {contentLeft, titleTop}, contentWidth(), titleHeight);
    label->setColor(palette::white);
    tab->setWidth(label->textBounds().right() + titleTabPadding);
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
    auto box = add<Quad>(1, 1, color);
    box->setPosition(rect.topLeft());
    box->setScale(rect.width(), rect.height());
    return box;
}

double Block::stack(const DisplayObjectPtr& part, double y)
{
    part->setPosition(0, y);
    addChild(part);
    return y + part->height();
}

} // namespace dozu
