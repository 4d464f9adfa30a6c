/*
 * Sets text with QTextLayout at a reference size of 512 and multiplies by m_scale wherever lengths
 * leave the class. The constructor breaks the lines before it places them, because alignment
 * without a given width needs the longest line. After that the layout stays as it is: the other
 * methods translate between text positions, boxes and points, and paint() fills the glyph outlines
 * under the same scale.
 */
#include "platform/overlay/TextLayout.h"

#include "platform/overlay/Fonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dozu {
namespace {

constexpr int referenceSize = 512;
// Keeps m_scale above zero, as widths, spacing and points are divided by it.
constexpr double smallestSize = 0.1;
constexpr double unlimitedWidth = 8'000'000;

/// Keeps every character at its index.
QString withLineSeparators(QString text)
{
    // Pairs go first, or each would become two line breaks. The zero-width space stands in for the
    // "\r", so in "a\r\nb" the "b" stays at index 3.
    text.replace("\r\n", QStringLiteral(u"\u200B\n"));
    return text.replace('\r', QChar::LineSeparator).replace('\n', QChar::LineSeparator);
}

double shareOfSlackOnTheLeft(Qt::Alignment align)
{
    if (align.testFlag(Qt::AlignHCenter))
        return 0.5;
    return align.testFlag(Qt::AlignRight) ? 1 : 0;
}

QPainterPath outlineOf(const QGlyphRun& run)
{
    const QRawFont font = run.rawFont();
    const auto glyphs = run.glyphIndexes();
    const auto positions = run.positions();
    QPainterPath outline;
    // With winding fill, overlapping contours do not cut holes into each other.
    outline.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        outline.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    return outline;
}

} // namespace

TextLayout::TextLayout(const QString& text, const TextFormat& format, std::optional<double> width, bool wordWrap)
    : m_scale(std::max(format.size, smallestSize) / referenceSize)
    , m_leading(format.leading)
{
    QFont font = Fonts::font(format.face, referenceSize, format.bold, format.italic);
    // The spacing is wanted at the final size but set at the reference size. At size 12 the scale
    // is 12 / 512, so a spacing of 3 becomes 128.
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing / m_scale);
    const QFontMetricsF metrics(font);
    m_lineHeight = (metrics.ascent() + metrics.descent()) * m_scale;

    const bool wraps = wordWrap && width;
    QTextOption option(wraps && format.align.testFlag(Qt::AlignJustify) ? Qt::AlignJustify : Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    // Unhinted advances grow in proportion to the size, which scaling from one reference size
    // relies on.
    option.setUseDesignMetrics(true);
    // After scaling, tab stops are one font size apart.
    option.setTabStopDistance(referenceSize);
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    // Lines that do not wrap count their trailing spaces in the natural width, and so in size()
    // and in the alignment.
    if (!wraps)
        option.setFlags(QTextOption::IncludeTrailingSpaces);

    m_layout.setText(withLineSeparators(text));
    m_layout.setFont(font);
    m_layout.setTextOption(option);
    // Keeps the shaped text after endLayout(), so that later queries for cursors and glyphs need
    // not shape it again.
    m_layout.setCacheEnabled(true);
    breakLines(wraps ? width : std::nullopt);
    placeLines(format.align, width, metrics.ascent());
}

void TextLayout::breakLines(std::optional<double> width)
{
    double longest = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width ? *width / m_scale : unlimitedWidth);
        longest = std::max(longest, line.naturalTextWidth());
    }
    m_layout.endLayout();
    m_size = {longest * m_scale, lineCount() * linePitch() - m_leading};
}

void TextLayout::placeLines(Qt::Alignment align, std::optional<double> width, double ascent)
{
    const double room = width.value_or(m_size.width()) / m_scale;
    for (int i = 0; i < lineCount(); ++i) {
        QTextLine line = m_layout.lineAt(i);
        // A line wider than the room gets no slack and starts at the left edge, whatever the
        // alignment.
        const double slack = std::max(0.0, room - line.naturalTextWidth());
        // A sign from the fallback font must not move the baseline.
        const double top = i * linePitch() / m_scale + ascent - line.ascent();
        line.setPosition({slack * shareOfSlackOnTheLeft(align), top});
    }
}

QTextLine TextLayout::lineOf(int position) const
{
    const QTextLine line = m_layout.lineForTextPosition(position);
    // A position that no line claims is treated as being on the last line.
    return line.isValid() ? line : m_layout.lineAt(lineCount() - 1);
}

int TextLayout::lastPositionOf(const QTextLine& line) const
{
    // The position behind any line but the last already belongs to the next one.
    const int end = line.textStart() + line.textLength();
    // If "ab cd" wraps after the space, the first line ends at 3, where the second begins, so its
    // last position is 2. Stepping by cursor position avoids landing inside a composed character.
    return line.lineNumber() + 1 < lineCount() ? m_layout.previousCursorPosition(end) : end;
}

QRectF TextLayout::boxOn(const QTextLine& line, int from, int to) const
{
    const double left = line.cursorToX(from) * m_scale;
    const double right = line.cursorToX(to) * m_scale;
    // In right-to-left text `to` lies left of `from`, hence the minimum and the absolute value.
    // The top comes from the line number, so all boxes of a line match even where a fallback font
    // is used.
    return {std::min(left, right), line.lineNumber() * linePitch(), std::abs(right - left), m_lineHeight};
}

std::optional<QRectF> TextLayout::characterBox(int index) const
{
    const QString text = m_layout.text();
    if (index < 0 || index >= text.size() || text[index] == QChar::LineSeparator)
        return std::nullopt;
    // An index inside a composed character, such as the second half of a surrogate pair, gets the
    // box of the whole character.
    const int start = m_layout.isValidCursorPosition(index) ? index : m_layout.previousCursorPosition(index);
    return boxOn(lineOf(start), start, m_layout.nextCursorPosition(start));
}

std::vector<QRectF> TextLayout::rangeBoxes(int from, int to) const
{
    std::vector<QRectF> boxes;
    for (int i = 0; i < lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        const int start = std::max(from, line.textStart());
        const int end = std::min(to, line.textStart() + line.textLength());
        // `to` is exclusive, and lines outside the range add nothing. With a line break at 10, the
        // range 8 to 13 gives one box for 8 to 10 and one for 10 to 13.
        if (start < end)
            boxes.push_back(boxOn(line, start, end));
    }
    return boxes;
}

QRectF TextLayout::caretBox(int position) const
{
    return boxOn(lineOf(position), position, position);
}

int TextLayout::positionAt(QPointF point) const
{
    // Points above or below the text count as on the first or last line. With a pitch of 16, y =
    // 40 falls on row 2.
    const double row = std::clamp(std::floor(point.y() / linePitch()), 0.0, lineCount() - 1.0);
    const QTextLine line = m_layout.lineAt(static_cast<int>(row));
    // Far to the right, xToCursor() can return the position that already belongs to the next line;
    // the limit keeps the caret on the row of the point.
    return std::min(line.xToCursor(point.x() / m_scale), lastPositionOf(line));
}

int TextLayout::positionAfter(int position, QTextLayout::CursorMode unit) const
{
    return m_layout.nextCursorPosition(position, unit);
}

int TextLayout::positionBefore(int position, QTextLayout::CursorMode unit) const
{
    return m_layout.previousCursorPosition(position, unit);
}

int TextLayout::lineStart(int position) const
{
    return lineOf(position).textStart();
}

int TextLayout::lineEnd(int position) const
{
    return lastPositionOf(lineOf(position));
}

void TextLayout::paint(QPainter& painter, const QColor& color) const
{
    painter.save();
    // Glyph positions are in reference units, and this scale brings them to the final size.
    painter.scale(m_scale, m_scale);
    for (int i = 0; i < lineCount(); ++i) {
        for (const QGlyphRun& run : m_layout.lineAt(i).glyphRuns())
            painter.fillPath(outlineOf(run), color);
    }
    painter.restore();
}

} // namespace dozu
