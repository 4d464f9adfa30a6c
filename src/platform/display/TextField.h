#pragma once

#include "platform/display/DisplayObject.h"

#include <QRgb>

#include <optional>

namespace dozu {

class GlyphLayout;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    QString font;               ///< The name of a registered `BitmapFont`.
    std::optional<double> size; ///< The font's own size when absent.
    QRgb color = 0x000000;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    double leading = 0; ///< Extra space between lines, in the field's units.

    bool operator==(const TextStyle&) const = default;
};

/// Bitmap-font text in a box. Lines wrap at blanks, at U+200B and at U+00B7, which shows a hyphen when the line
/// breaks there; inside a line those two draw nothing. Lines that do not fit the box's height are left out, though
/// never the first. In a combined font "∆" switches between the regular and the bold face.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, QString text, TextStyle style);
    ~TextField() override;

    const QString& text() const { return m_text; }
    void setText(QString text);
    const TextStyle& style() const { return m_style; }
    void setStyle(TextStyle style);
    void setColor(QRgb color);
    void setFontSize(double size);

    /// Shrinks the font as far as needed for the whole text to fit the box.
    void setAutoScale(bool autoScale);

    /// Resize the box and wrap the text anew.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// What the laid-out glyphs cover, in local coordinates.
    QRectF textBounds() const;
    int lineCount() const;

    QRectF boundsUnder(const QTransform& mapping) const override;
    void render(Renderer& renderer) override;

private:
    template <typename Value>
    void change(Value& setting, Value value);
    const GlyphLayout& layout() const;

    QSizeF m_box;
    QString m_text;
    TextStyle m_style;
    bool m_autoScale = false;
    mutable std::unique_ptr<GlyphLayout> m_layout;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace dozu
