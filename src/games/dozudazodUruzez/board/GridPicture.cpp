#include "games/dozudazodUruzez/board/GridPicture.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/board/BoardUnits.h"
#include "platform/gpu/RenderTexture.h"

namespace dozu {

namespace {

constexpr double shadeOpacity = 0.14;
constexpr double blackInset = 14;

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
    release();
    m_resolution = resolution;
    m_textures->setScale(1 / resolution);
    m_charsTexture = addTexture();
    m_painter.emplace(TableCell::size * resolution * m_charsTexture->scale());
    drawPrint(*addTexture());
    drawWholeChars();
    m_painter->prepareLetters(m_grid.cells());
}

void GridPicture::redrawChar(const TableCell& cell)
{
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

void GridPicture::drawPrint(RenderTexture& print)
{
    const double inset = m_style.insetBlackSquares ? std::round(blackInset * m_resolution) : 0;
    print.drawBundled([&] {
        // Black squares and shades differ in blending, so each kind goes to the GPU in one run.
        for (const bool black : {true, false}) {
            for (const TableCell& cell : m_grid.cells()) {
                if (black ? cell.isBlack() : cell.isShaded())
                    fillBlack(print, pixelsOf(cell.pos()).adjusted(inset, inset, -inset, -inset),
                              black ? 1 : shadeOpacity);
            }
        }
        for (int column = 0; column <= m_grid.width(); ++column)
            fillBlack(print, QRectF(lineStart(column), 0, lineThickness(), print.height()));
        for (int row = 0; row <= m_grid.height(); ++row)
            fillBlack(print, QRectF(0, lineStart(row), print.width(), lineThickness()));
    });
    m_painter->drawMarks(
        m_grid.cells(), print, [this](QPoint square) { return pixelsOf(square); }, m_style.clueNumbers);
}

int GridPicture::lineThickness() const
{
    return std::max(1, qRound(boardUnits::lineWidth * m_resolution));
}

int GridPicture::lineStart(int index) const
{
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
