#pragma once

#include "platform/overlay/PaintedObject.h"

#include <QRgb>

#include <optional>

namespace dozu {

struct TextFormat {
    QString face = "Arial";
    double size = 12;
    QRgb color = 0x000000;
    bool bold = false;
    bool italic = false;
    Qt::Alignment align = Qt::AlignLeft;
    double leading = 0; ///< Extra space between lines.
    double letterSpacing = 0;
    double leftMargin = 0;
};

/// Text laid out with outline fonts, in a box with a 2-unit gutter on each side. The box fits itself to the text
/// unless it is given a size.
class Label : public PaintedObject {
public:
    static constexpr double gutter = 2;

    Label(QString text, TextFormat format);
    ~Label() override;

    const QString& text() const;
    void setText(QString text);
    const TextFormat& format() const;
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
};

} // namespace dozu
