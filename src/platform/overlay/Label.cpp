/*
 * Keeps text, format and box, and turns them into a TextLayout only when something asks for it:
 * measuring, character boxes and painting all go through layout(), which builds the object on
 * first use and keeps it. Setters that affect line breaking or position drop that layout through
 * layoutChanged(), while the height touches only the box and leaves it in place.
 */
#include "platform/overlay/Label.h"

#include "platform/overlay/TextLayout.h"

#include <QPainter>

namespace dozu {

Label::Label(QString text, TextFormat format)
    : m_text(std::move(text))
    , m_format(std::move(format))
{
}

Label::~Label() = default;

void Label::setText(QString text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    layoutChanged();
}

void Label::setFormat(TextFormat format)
{
    m_format = std::move(format);
    layoutChanged();
}

void Label::setWidth(double width)
{
    m_width = width;
    layoutChanged();
}

void Label::setHeight(double height)
{
    m_height = height;
    contentChanged();
}

void Label::setWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    layoutChanged();
}

QSizeF Label::textSize() const
{
    return layout().size();
}

int Label::lineCount() const
{
    return layout().lineCount();
}

std::optional<QRectF> Label::characterBox(int index) const
{
    // The layout counts from its own top left corner, so the box still has to be moved by the
    // gutter and left margin.
    auto box = layout().characterBox(index);
    if (box)
        box->translate(textOrigin());
    return box;
}

void Label::paint(QPainter& painter) const
{
    painter.save();
    if (m_width || m_height)
        painter.setClipRect(contentBounds(), Qt::IntersectClip);
    painter.translate(textOrigin());
    layout().paint(painter, QColor(m_format.color));
    painter.restore();
}

QRectF Label::contentBounds() const
{
    const QPointF origin = textOrigin();
    return {0, 0, m_width.value_or(origin.x() + textSize().width() + gutter),
            m_height.value_or(origin.y() + textSize().height() + gutter)};
}

const TextLayout& Label::layout() const
{
    if (!m_layout) {
        // The width left for text: a box 100 wide with a left margin of 10 leaves 100 - 12 - 2 =
        // 86. Without a fixed width the layout gets no limit, so word wrap has no effect.
        const auto room = m_width ? std::optional(*m_width - textOrigin().x() - gutter) : std::nullopt;
        m_layout = std::make_unique<TextLayout>(m_text, m_format, room, m_wordWrap);
    }
    return *m_layout;
}

QPointF Label::textOrigin() const
{
    return {gutter + m_format.leftMargin, gutter};
}

void Label::layoutChanged()
{
    m_layout.reset();
    contentChanged();
}

} // namespace dozu
