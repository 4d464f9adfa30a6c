#pragma once

#include "platform/display/Image.h"
#include "platform/events/Subscription.h"

#include <QPainterPath>
#include <QRectF>

#include <map>
#include <span>

namespace dozu {

class Clip;
class RenderTexture;
class TableCell;

/// Draws what is written in squares into render textures, for the board and for the clue overview. Each letter is
/// rasterised once, at exactly the size at which it is needed, so that it stays sharp.
class CellPainter {
public:
    /// `pixelsPerSquare` is the side of a square in the pixels of the textures drawn into.
    explicit CellPainter(double pixelsPerSquare);
    /// Its frame steps point to it.
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;

    /// Clears `square`, given in the target's units, and draws the cell's fault box, letter and hint star there.
    void drawChar(const TableCell& cell, RenderTexture& target, const QRectF& square);

    /// Draws the cell's circle and, if `withNumber`, its clue number.
    void drawMarks(const TableCell& cell, RenderTexture& target, const QRectF& square, bool withNumber);

    /// Readies the pen letters of the cells' solutions, a few in each frame to come, so that the first of each letter
    /// that is typed is drawn as quickly as the next.
    void prepareLetters(std::span<const TableCell> cells);

private:
    /// A picture and the place of its corner within a square, in pixels.
    struct Stamp {
        ImagePtr image;
        QPoint offset;
    };

    const Stamp& letterStamp(const TableCell& cell);
    const Stamp& letterStamp(QChar letter, bool isPencil);
    void prepareSomeLetters();
    const Stamp& digitStamp(QChar digit);
    Stamp stampOf(const QPainterPath& outline, double opacity = 1) const;
    Stamp stampOf(const Clip& picture, const QRectF& place) const;
    static void press(const Stamp& stamp, RenderTexture& target, const QRectF& square, int shift = 0);

    /// Pixels per board unit.
    double m_scale;
    double m_digitWidth;
    Quad m_eraser{1, 1};
    Stamp m_faultBox;
    Stamp m_hintStar;
    Stamp m_circle;
    std::map<QChar, Stamp> m_penLetters;
    std::map<QChar, Stamp> m_pencilLetters;
    std::map<QChar, Stamp> m_digits;
    QString m_lettersToPrepare;
    Subscription m_preparing;
};

} // namespace dozu
