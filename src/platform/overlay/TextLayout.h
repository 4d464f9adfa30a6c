#pragma once

#include "platform/overlay/TextFormat.h"

#include <QPainterPath>
#include <QTextLayout>

#include <optional>
#include <vector>

namespace dozu {

/// Lines of text with their top left corner at the origin. They are set at one large size and scaled, so that
/// fractional sizes measure exactly and look the same at every scale. Positions are indexes into the text.
class TextLayout {
public:
    /// Lines are aligned within `width`, or within the longest line. Wrapping needs a width.
    TextLayout(const QString& text, const TextFormat& format, std::optional<double> width, bool wordWrap);

    QSizeF size() const { return m_size; }
    int lineCount() const { return m_layout.lineCount(); }
    /// From the top of one line to the top of the next.
    double linePitch() const { return m_lineHeight + m_leading; }

    /// Nothing for a line break and for an index outside the text.
    std::optional<QRectF> characterBox(int index) const;
    /// One box for each line that the range touches.
    std::vector<QRectF> rangeBoxes(int from, int to) const;
    /// Has no width.
    QRectF caretBox(int position) const;

    int positionAt(QPointF point) const;
    int positionAfter(int position, QTextLayout::CursorMode unit) const;
    int positionBefore(int position, QTextLayout::CursorMode unit) const;
    int lineStart(int position) const;
    int lineEnd(int position) const;

    void paint(QPainter& painter, const QColor& color) const;

private:
    void breakLines(std::optional<double> width);
    void placeLines(Qt::Alignment align, std::optional<double> width, double ascent);
    QTextLine lineOf(int position) const;
    int lastPositionOf(const QTextLine& line) const;
    QRectF boxOn(const QTextLine& line, int from, int to) const;

    QTextLayout m_layout;
    double m_scale;
    double m_leading;
    double m_lineHeight = 0;
    QSizeF m_size;
};

} // namespace dozu
