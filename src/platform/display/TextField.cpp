/*
 * Draws a text from a glyph layout that is built at first need and kept until a setting that
 * shapes it changes. The setters funnel through one comparison, so setting an equal value costs
 * neither a new layout nor a redraw. Measuring and drawing share the same cached layout.
 */
#include "platform/display/TextField.h"

#include "platform/display/GlyphLayout.h"
#include "platform/gpu/Renderer.h"

namespace dozu {

TextField::TextField(double width, double height, QString text, TextStyle style)
    : m_box(width, height)
    , m_text(std::move(text))
    , m_style(std::move(style))
{
}

TextField::~TextField() = default;

void TextField::setText(QString text)
{
    change(m_text, std::move(text));
}

void TextField::setStyle(TextStyle style)
{
    change(m_style, std::move(style));
}

void TextField::setColor(QRgb color)
{
    // The colour is passed with each glyph at drawing, so the layout stays valid.
    if (std::exchange(m_style.color, color) != color)
        invalidate();
}

void TextField::setFontSize(double size)
{
    change(m_style.size, std::optional(size));
}

void TextField::setAutoScale(bool autoScale)
{
    change(m_autoScale, autoScale);
}

void TextField::setWidth(double width)
{
    change(m_box, QSizeF(width, m_box.height()));
}

void TextField::setHeight(double height)
{
    change(m_box, QSizeF(m_box.width(), height));
}

QRectF TextField::textBounds() const
{
    return layout().bounds();
}

int TextField::lineCount() const
{
    return layout().lineCount();
}

QRectF TextField::boundsUnder(const QTransform& mapping) const
{
    // The bounds are those of the box, even where the text covers less of it.
    return mapping.mapRect(QRectF({}, m_box));
}

void TextField::render(Renderer& renderer)
{
    // The empty test comes first and spares an empty field the building of a layout.
    if (m_text.isEmpty() || !renderer.canSee(layout().bounds()))
        return;
    for (const GlyphLayout::PlacedGlyph& glyph : layout().glyphs())
        renderer.drawTexture(*glyph.texture, glyph.rect, m_style.color);
}

template <typename Value>
void TextField::change(Value& setting, Value value)
{
    if (setting == value)
        return;
    setting = std::move(value);
    // A layout built from the old value must not outlive it; the next call of layout() makes a new
    // one.
    m_layout.reset();
    invalidate();
}

const GlyphLayout& TextField::layout() const
{
    if (!m_layout)
        m_layout = std::make_unique<GlyphLayout>(m_text, m_style, m_box, m_autoScale);
    return *m_layout;
}

} // namespace dozu
