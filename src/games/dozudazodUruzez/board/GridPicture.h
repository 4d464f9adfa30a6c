#pragma once

#include "games/dozudazodUruzez/board/CellPainter.h"
#include "games/dozudazodUruzez/board/HighlightLayer.h"
#include "platform/events/TurnSlices.h"

namespace dozu {

/// The grid on the GPU, in board units. From the bottom: the paper, the highlights, a texture of the letters, which
/// changes square by square, and one of the print (lines, black squares, shades, circles and numbers).
///
/// The textures are painted for one zoom, pixel for pixel, so a grid of any size is sharp and its lines are even.
class GridPicture : public Sprite {
public:
    struct Style {
        bool insetBlackSquares = false;
        bool clueNumbers = true;
    };

    /// Shows only paper and highlights until it is first painted.
    GridPicture(const Grid& grid, Style style);
    ~GridPicture() override;

    HighlightLayer& highlights() { return *m_selectLayer; }

    /// Paints both textures anew, with so many pixels to a board unit.
    void repaint(double resolution);
    /// The same, a band of rows at a time, for a grid too large to be painted in one turn. The textures are made at
    /// once, and painted as the step runs; a later painting or `release` ends it.
    TurnSlices::Step painting(double resolution);
    double resolution() const { return m_resolution; }

    void redrawChar(const TableCell& cell);
    void drawWholeChars();

    /// Frees the textures.
    void release();

private:
    std::shared_ptr<RenderTexture> addTexture();
    void drawSquares(RenderTexture& print, std::span<const TableCell> cells);
    void drawLines(RenderTexture& print);

    /// In the textures' pixels: the thickness of the lines, where line `index` begins, and a square.
    int lineThickness() const;
    int lineStart(int index) const;
    QRectF pixelsOf(QPoint square) const;

    const Grid& m_grid;
    Style m_style;
    double m_resolution = 0;
    std::shared_ptr<HighlightLayer> m_selectLayer;
    SpritePtr m_textures;
    std::shared_ptr<RenderTexture> m_charsTexture;
    std::optional<CellPainter> m_painter;
    /// Counts the paintings and releases, so that an earlier painting stops.
    std::uint64_t m_paintings = 0;
};

} // namespace dozu
