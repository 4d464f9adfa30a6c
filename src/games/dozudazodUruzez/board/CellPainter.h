#pragma once

#include "platform/display/Image.h"
#include "platform/events/Subscription.h"

#include <QPainterPath>
#include <QRectF>

#include <functional>
#include <map>
#include <span>
#include <vector>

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

    /// Where a cell lies in a target, in the target's units.
    using Placement = std::function<QRectF(QPoint square)>;

    /// Draws the letters, fault boxes and hint stars of the cells that hold a letter into a cleared target.
    void drawChars(std::span<const TableCell> cells, RenderTexture& target, const Placement& squareOf);

    /// Draws the cells' circles and, if `withNumbers`, their clue numbers.
    void drawMarks(std::span<const TableCell> cells, RenderTexture& target, const Placement& squareOf,
                   bool withNumbers);

    /// Readies the letters that the player is likely to type, a few in each frame to come, so that the first of each
    /// letter that is typed is drawn as quickly as the next: the pen letters of the cells' solutions, or of the
    /// keyboard's keys where the cells carry none, and once a pencil letter is drawn, the same in pencil. Letters that
    /// may never be typed stay within a budget of memory.
    void prepareLetters(std::span<const TableCell> cells);

private:
    /// A picture and the place of its corner within a square, in pixels.
    struct Stamp {
        ImagePtr image;
        QPoint offset;
    };

    /// Stamps to be pressed into one target: each picture's copies go to the GPU together, as one draw, layer by
    /// layer, so that a grid of any size costs a few draws.
    class Presses {
    public:
        explicit Presses(RenderTexture& target)
            : m_target(target)
        {
        }

        /// The stamps of one cell come in the order in which they cover each other.
        void add(const Stamp& stamp, const QRectF& square, int layer, int shift = 0);
        void press();

    private:
        struct Press {
            int layer;
            const Stamp* stamp;
            QPoint corner;
        };

        RenderTexture& m_target;
        std::vector<Press> m_presses;
    };

    struct LetterToPrepare {
        QChar letter;
        bool isPencil = false;
        /// Whether the player may never type it.
        bool isGuess = false;
    };

    const Stamp& letterStamp(const TableCell& cell);
    const Stamp& letterStamp(QChar letter, bool isPencil);
    void prepare(const QString& letters, LetterToPrepare style);
    bool isPrepared(const LetterToPrepare& letter) const;
    void prepareSomeLetters();
    const Stamp& digitStamp(QChar digit);
    Stamp stampOf(const QPainterPath& outline, double opacity = 1) const;
    Stamp stampOf(const Clip& picture, const QRectF& place) const;
    static QPoint cornerOf(const Stamp& stamp, const RenderTexture& target, const QRectF& square, int shift = 0);
    static void press(const Stamp& stamp, RenderTexture& target, const QRectF& square);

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
    QString m_likelyLetters;
    std::vector<LetterToPrepare> m_lettersToPrepare;
    std::int64_t m_bytesForGuesses;
    Subscription m_preparing;
};

} // namespace dozu
