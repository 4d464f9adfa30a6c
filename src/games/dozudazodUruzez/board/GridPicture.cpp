/*
 * Paints the grid into two textures stacked over paper and highlights, and keeps the letters in
 * step with the grid afterwards. `painting` makes the textures and the painter at once and returns
 * a step that fills them part by part; `repaint` runs that step to its end in one call. Later
 * changes touch just the letters' texture, through `redrawChar` and `drawWholeChars`. Positions in
 * the textures come from `lineStart` and `lineThickness`, so squares, lines, marks and letters
 * agree to the pixel.
 */
#include "games/dozudazodUruzez/board/GridPicture.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/board/BoardUnits.h"
#include "platform/gpu/RenderTexture.h"

namespace dozu {

namespace {

constexpr double shadeOpacity = 0.14;
constexpr double blackInset = 14;
/// The rows of a band that `painting` paints in one piece: a few milliseconds of the largest grid.
constexpr int rowsPerBand = 16;

void fillBlack(RenderTexture& target, const QRectF& area, double opacity = 1)
{
    Quad ink(area.width(), area.height(), palette::black);
    target.draw(ink, QTransform::fromTranslate(area.x(), area.y()), opacity);
}

} // namespace

GridPicture::GridPicture(const Grid& grid, Style style)
    : m_grid(grid)
    , m_style(style)
{
    // The paper ends beneath the outline, so that no rounding lets it show outside.
    const QRectF paper = boardUnits::rectOf({0, 0}) | boardUnits::rectOf({grid.width() - 1, grid.height() - 1});
    const auto sheet = add<Quad>(paper.width(), paper.height(), palette::surface);
    sheet->setPosition(paper.topLeft());
    sheet->setBlendMode(BlendMode::None);
    m_selectLayer = add<HighlightLayer>(grid);
    m_textures = add<Sprite>();
}

GridPicture::~GridPicture() = default;

void GridPicture::repaint(double resolution)
{
    painting(resolution)(TurnSlices::Deadline::max());
}

TurnSlices::Step GridPicture::painting(double resolution)
{
    // Releasing raises `m_paintings`, so `run` must be read after it. If the count goes from 4 to
    // 5, this step holds 5, and the next painting or release makes it 6 and silences the step.
    release();
    const std::uint64_t run = m_paintings;
    m_resolution = resolution;
    // Undoes the pixels per board unit, so the textures cover the same area at any zoom. The
    // resolution must be above zero.
    m_textures->setScale(1 / resolution);
    // Added before the print's texture, so the letters lie beneath the lines.
    m_charsTexture = addTexture();
    m_painter.emplace(TableCell::size * resolution * m_charsTexture->scale());
    const std::shared_ptr<RenderTexture> print = addTexture();

    // The print goes on in layers: the squares, the lines over them, and the marks over those. Bands do not overlap.
    std::vector<std::span<const TableCell>> bands;
    // In a grid 20 squares wide a band holds 320 cells; 50 rows give three such bands and a last
    // one of 40 cells. That makes ten parts: four of squares, one of lines, four of marks and one
    // of letters.
    const std::size_t bandSize = static_cast<std::size_t>(rowsPerBand) * m_grid.width();
    for (std::size_t start = 0; start < m_grid.cells().size(); start += bandSize)
        bands.push_back(m_grid.cells().subspan(start, std::min(bandSize, m_grid.cells().size() - start)));
    std::vector<std::function<void()>> parts;
    for (const auto band : bands)
        parts.push_back([this, print, band] { drawSquares(*print, band); });
    parts.push_back([this, print] { drawLines(*print); });
    for (const auto band : bands) {
        parts.push_back([this, print, band] {
            m_painter->drawMarks(
                band, *print, [this](QPoint square) { return pixelsOf(square); }, m_style.clueNumbers);
        });
    }
    // The letters are read from the grid when this part runs, so what was typed while the bands
    // were painted is included.
    parts.push_back([this] {
        drawWholeChars();
        m_painter->prepareLetters(m_grid.cells());
    });
    // The parts keep the print's texture alive but hold a bare `this`, so the step must not run
    // once the picture is gone.
    return TurnSlices::each(parts.size(), [this, run, parts = std::move(parts)](std::size_t part) {
        if (run == m_paintings)
            parts[part]();
    });
}

void GridPicture::redrawChar(const TableCell& cell)
{
    // The painter lives exactly as long as this texture, so one test covers both.
    if (m_charsTexture && !cell.isBlack())
        m_painter->drawChar(cell, *m_charsTexture, pixelsOf(cell.pos()));
}

void GridPicture::drawWholeChars()
{
    if (!m_charsTexture)
        return;
    m_charsTexture->clear();
    m_painter->drawChars(m_grid.cells(), *m_charsTexture, [this](QPoint square) { return pixelsOf(square); });
}

void GridPicture::release()
{
    // `m_resolution` keeps its value, so `GridView::step` does not take a released picture for one
    // that was never painted.
    ++m_paintings;
    m_textures->removeChildren();
    m_charsTexture.reset();
    m_painter.reset();
}

std::shared_ptr<RenderTexture> GridPicture::addTexture()
{
    auto texture = std::make_shared<RenderTexture>(lineStart(m_grid.width()) + lineThickness(),
                                                   lineStart(m_grid.height()) + lineThickness(),
                                                   TextureOptions{.format = TextureFormat::Packed16});
    m_textures->add<Image>(texture);
    return texture;
}

void GridPicture::drawSquares(RenderTexture& print, std::span<const TableCell> cells)
{
    // Rounded so that the edges stay on whole pixels: at a resolution of 0.75 the inset of 10.5
    // becomes 11.
    const double inset = m_style.insetBlackSquares ? std::round(blackInset * m_resolution) : 0;
    print.drawBundled([&] {
        // Black squares and shades differ in blending, so each kind of the band goes to the GPU in one run.
        for (const bool black : {true, false}) {
            for (const TableCell& cell : cells) {
                if (black ? cell.isBlack() : cell.isShaded())
                    fillBlack(print, pixelsOf(cell.pos()).adjusted(inset, inset, -inset, -inset),
                              black ? 1 : shadeOpacity);
            }
        }
    });
}

void GridPicture::drawLines(RenderTexture& print)
{
    print.drawBundled([&] {
        for (int column = 0; column <= m_grid.width(); ++column)
            fillBlack(print, QRectF(lineStart(column), 0, lineThickness(), print.height()));
        for (int row = 0; row <= m_grid.height(); ++row)
            fillBlack(print, QRectF(0, lineStart(row), print.width(), lineThickness()));
    });
}

int GridPicture::lineThickness() const
{
    // At least one pixel, or the lines would vanish at a small zoom.
    return std::max(1, qRound(boardUnits::lineWidth * m_resolution));
}

int GridPicture::lineStart(int index) const
{
    // Each line is rounded from its own index, so errors do not add up. With 40.5 pixels to a
    // square the lines begin at 0, 41, 81 and 122, and neighbouring squares differ by at most a
    // pixel.
    return qRound(index * TableCell::size * m_resolution);
}

QRectF GridPicture::pixelsOf(QPoint square) const
{
    const int halfLine = lineThickness() / 2;
    return QRectF(QPointF(lineStart(square.x()), lineStart(square.y())),
                  QPointF(lineStart(square.x() + 1), lineStart(square.y() + 1)))
        .translated(halfLine, halfLine);
}

} // namespace dozu
