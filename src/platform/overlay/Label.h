#pragma once

#include "platform/overlay/PaintedObject.h"
#include "platform/overlay/TextFormat.h"

#include <optional>

namespace dozu {

class TextLayout;

/// Text laid out with outline fonts, in a box with a 2-unit gutter on each side. The box fits itself to the text
/// unless it is given a size.
class Label : public PaintedObject {
public:
    static constexpr double gutter = 2;

    Label(QString text, TextFormat format);
    ~Label() override;

    const QString& text() const { return m_text; }
    void setText(QString text);
    const TextFormat& format() const { return m_format; }
    void setFormat(TextFormat format);

    /// Fix that side of the box; they do not rescale.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setWordWrap(bool wordWrap);

    /// The size of the laid-out text, without the gutters.
    QSizeF textSize() const;
    int lineCount() const;
    /// Nothing for a character without a box, such as a line break.
    std::optional<QRectF> characterBox(int index) const;

    void paint(QPainter& painter) const override;

protected:
    QRectF contentBounds() const override;

private:
    const TextLayout& layout() const;
    QPointF textOrigin() const;
    void layoutChanged();

    QString m_text;
    TextFormat m_format;
    std::optional<double> m_width;
    std::optional<double> m_height;
    bool m_wordWrap = false;
    mutable std::unique_ptr<TextLayout> m_layout;
};

} // namespace dozu
