/*
 * Paints the middle of a puzzle's grid into one opaque bitmap and shows it as an image. showLayout
 * and showGame gather the puzzle, its download date and perhaps a saved game into a Content, and
 * show repaints only if that differs from the last one. paintGrid does the drawing, with Raster
 * giving the pixel bounds of each square.
 */
#include "games/dozudazodUruzez/listScreen/elements/GridThumbnail.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/elements/GridElement.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "platform/display/Image.h"

#include <QPainter>

namespace dozu {
namespace {

constexpr QRgb blockColor = palette::charcoal;
constexpr QRgb lineColor = 0x9199A2;
constexpr QRgb faultColor = 0xFFA8A8;

/// Divides a square picture among the squares of a grid, so that the frame and every line are equally thick.
class Raster {
public:
    Raster(int side, int squares)
        : m_frame(side < largeSide ? 2 : 3)
        , m_line(std::max(1, side / squares / pixelsPerLinePixel))
        , m_pitch(static_cast<double>(side - 2 * m_frame + m_line) / squares)
    {
    }

    QRect square(int row, int column) const
    {
        // QRect takes its bottom right corner as the last pixel inside, hence the extra -1. In the
        // example above the first square covers pixels 2 to 20, the line is pixel 21, and the last
        // square ends at 297, just before the frame.
        return {QPoint(edge(column), edge(row)), QPoint(edge(column + 1) - m_line - 1, edge(row + 1) - m_line - 1)};
    }
    // A black square covers the lines around it too, so neighbouring black squares merge into one
    // area.
    QRect withLines(const QRect& square) const { return square.adjusted(-m_line, -m_line, m_line, m_line); }
    QRect insideFrame(const QRect& picture) const { return picture.adjusted(m_frame, m_frame, -m_frame, -m_frame); }
    /// The side of the smallest square.
    int letterSide() const { return std::max(1, static_cast<int>(m_pitch) - m_line); }

private:
    static constexpr int largeSide = 500;
    static constexpr int pixelsPerLinePixel = 22;

    // Each edge is rounded from the exact pitch, so rounding errors do not add up across the grid.
    // Squares may differ by a pixel, but the lines do not.
    int edge(int index) const { return m_frame + qRound(index * m_pitch); }

    int m_frame;
    int m_line;
    double m_pitch;
};

bool isWhite(const QStringList& thumbnail, int row, int column)
{
    return row < thumbnail.size() && column < thumbnail[row].size() && thumbnail[row][column] == u'0';
}

void paintSavedSquare(QPainter& painter, const QRect& square, const GridElement& element, int letterSide)
{
    if (element.isBlank())
        return;
    if (element.isFault())
        painter.fillRect(square, QColor(faultColor));
    // All squares use the size of the smallest one, so a grid needs just one cached picture per
    // letter and look.
    painter.drawImage(square.topLeft(), element.letterPicture(letterSide));
}

} // namespace

GridThumbnail::GridThumbnail(double side)
    : m_side(side)
{
}

void GridThumbnail::showLayout(const std::shared_ptr<APuzzleObject>& puzzle)
{
    // Without this, a reload of the puzzle shown before by showGame would bring its letters back.
    m_reloads.reset();
    show({puzzle, puzzle->downloadDate(), nullptr});
}

void GridThumbnail::showGame(const std::shared_ptr<APuzzleObject>& puzzle, PuzzleHandler& store)
{
    const auto update = [this, puzzle] { show({puzzle, puzzle->downloadDate(), puzzle->savedState()}); };
    // Listening starts before the load is requested, so a load that finishes at once is noticed
    // too. The assignment also replaces the subscription to the puzzle shown before.
    m_reloads = puzzle->listen(RecordEvent::savedStateReload, update);
    if (puzzle->lastPlayDate() > 0 && !puzzle->savedState())
        store.loadPuzzleState(puzzle);
    // Until the game arrives, this shows the bare grid.
    update();
}

void GridThumbnail::show(Content content)
{
    // Puzzle and game are compared by pointer: a new game object repaints, while changes inside
    // the same object do not. Holding the shown game also keeps its address from being reused by a
    // new one.
    if (content == m_shown)
        return;
    m_shown = std::move(content);

    const double scale = ScreenMetrics::pictureScale();
    QImage picture = paintGrid(*m_shown.puzzle, m_shown.game.get(), qRound(m_side * scale));
    removeChildren();
    const auto image = add<Image>(Texture::fromBitmap(std::move(picture), {.scale = scale}));
    // The picture is filled with an opaque colour before anything else is drawn, so there is
    // nothing to blend.
    image->setBlendMode(BlendMode::None);
    // Pixel for pixel, the lines stay sharp wherever the list comes to rest.
    image->setSmoothing(scale != ScreenMetrics::newScale);
}

QImage GridThumbnail::paintGrid(const APuzzleObject& puzzle, const PuzzleState* game, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(blockColor));
    // Limiting the count to `side` leaves at least one pixel per square. The test below also keeps
    // an empty grid from reaching Raster's divisions.
    const int squares = std::min({puzzle.width(), puzzle.height(), side});
    if (squares < 1)
        return picture;

    // A grid 15 wide and 21 high shows 15 squares a side, starting at row 3 and column 0.
    const int top = (puzzle.height() - squares) / 2;
    const int left = (puzzle.width() - squares) / 2;
    const Raster raster(side, squares);
    QPainter painter(&picture);
    // The inside is filled with the line colour first; the squares painted over it leave the lines
    // showing between them.
    painter.fillRect(raster.insideFrame(picture.rect()), QColor(lineColor));
    for (int row = 0; row < squares; ++row) {
        for (int column = 0; column < squares; ++column) {
            const QRect square = raster.square(row, column);
            if (!isWhite(puzzle.thumbnail(), top + row, left + column)) {
                painter.fillRect(raster.withLines(square), QColor(blockColor));
                continue;
            }
            painter.fillRect(square, Qt::white);
            if (const TableCellState* saved = game ? game->getElement(top + row, left + column) : nullptr)
                paintSavedSquare(painter, square, GridElement(*saved), raster.letterSide());
        }
    }
    return picture;
}

} // namespace dozu
