/*
 * Lays out one clue with its answer squares and paints it later, in separate steps. Construction
 * measures the text, reserves regions on the shared pages and adds images that show those regions,
 * so the row has its final size before anything is drawn. drawClue and reverseInput then draw into
 * the regions, and the images show the result. The empty squares are one strip, which the caller
 * allocates and has drawn once for all rows.
 */
#include "games/dozudazodUruzez/clueScreen/ClueElement.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/board/CellPainter.h"
#include "games/dozudazodUruzez/board/rules/TableCell.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace dozu {
namespace {

constexpr double textLeft = 85;
constexpr double textMargins = 145;
constexpr double fontSize = 30;
constexpr double leading = 8;
constexpr double unboundedHeight = 1e6;
constexpr QSizeF numberBox{100, 40};
constexpr double numberRight = 65;
constexpr QRgb numberColor = 0x8A8A8A;
/// A text box keeps this much room around its text.
constexpr double textGutter = 2;

constexpr double lineGap = 21;
constexpr double linePitch = ClueElement::squareSize + lineGap;
constexpr double markAbove = 10;
constexpr double markBelow = 20;

int squaresPerLine()
{
    return static_cast<int>(ClueElement::textWidth() / ClueElement::squareSize);
}

// Built once to measure and again to paint. Both uses share this one description, so the painted
// text fits the region that was reserved for it.
struct ClueTexts {
    explicit ClueTexts(const Word& word)
        : text(ClueElement::textWidth(), unboundedHeight, word.info(),
               {"Aria2", fontSize, palette::white, HAlign::Left, VAlign::Top, leading})
        , number(numberBox.width(), numberBox.height(), QString::number(word.no()),
                 {"fifth", fontSize, numberColor, HAlign::Right, VAlign::Top})
    {
    }

    TextField text;
    TextField number;
};

} // namespace

double ClueElement::textWidth()
{
    return ScreenMetrics::screenHeightOrig - textMargins;
}

CluePages::Region ClueElement::allocateEmptySquares(CluePages& pages)
{
    return pages.allocate({squaresPerLine() * squareSize, squareSize});
}

void ClueElement::drawEmptySquares(const CluePages::Region& region)
{
    Image square(AssetsPooler::giveMeTexture("cellBasic_mc", "mipmap"));
    square.setSize(squareSize, squareSize);
    region.page->drawBundled([&] {
        for (int i = 0; i < squaresPerLine(); ++i) {
            square.setPosition(region.rect.topLeft() + QPointF(i * squareSize, 0));
            region.page->draw(square);
        }
    });
}

ClueElement::ClueElement(std::shared_ptr<const Word> word, CluePages& pages, const CluePages::Region& emptySquares)
    : m_word(std::move(word))
{
    // Must come first: squareRect, used in the loop below, builds on the clue height that this
    // sets.
    addCluePicture(pages);
    // One strip for each line: with room for 10 squares, an answer of 23 letters gets strips of
    // 10, 10 and 3.
    for (int first = 0; first < m_word->length(); first += squaresPerLine()) {
        const double width = std::min(m_word->length() - first, squaresPerLine()) * squareSize;
        const QPointF place = squareRect(first).topLeft();
        m_letterStrips.push_back(pages.allocate({width, squareSize}));
        m_squares->add<Image>(emptySquares.texture(width))->setPosition(place);
        m_letters->add<Image>(m_letterStrips.back().texture())->setPosition(place);
    }
    // So far the squares sprite holds one image for each line. The frame may join it later, so its
    // children count lines only here. The sum ends at the lower edge of the last line, as each
    // pitch of 76 is a gap of 21 and a square of 55.
    m_height = m_clueHeight + linePitch * m_squares->numChildren();

    // Transparent, but as large as the row, so that the gaps beside the text and between the
    // squares belong to it too.
    const auto touchArea = m_clue->add<Quad>(ScreenMetrics::screenHeightOrig, m_height);
    touchArea->setAlpha(0);
}

void ClueElement::addCluePicture(CluePages& pages)
{
    ClueTexts clue(*m_word);
    const QRectF covered = clue.text.textBounds();
    m_clueHeight = std::max(covered.bottom(), clue.number.textBounds().bottom());
    m_clueRegion = pages.allocate({textLeft + covered.right() + textGutter, m_clueHeight + textGutter});
    m_clue->add<Image>(m_clueRegion.texture());
}

void ClueElement::drawClue()
{
    m_isPainted = true;
    ClueTexts clue(*m_word);
    clue.text.setPosition(m_clueRegion.rect.topLeft() + QPointF(textLeft, 0));
    // The box starts 35 left of the region, but its text is right-aligned, so the digits end at
    // 65, which is 20 before the clue text.
    clue.number.setPosition(m_clueRegion.rect.topLeft() + QPointF(numberRight - numberBox.width(), 0));
    m_clueRegion.page->drawBundled([&] {
        m_clueRegion.page->draw(clue.text);
        m_clueRegion.page->draw(clue.number);
    });
}

double ClueElement::myheight() const
{
    return markAbove + m_height + markBelow;
}

QRectF ClueElement::squareRect(int position) const
{
    const int line = position / squaresPerLine();
    const int column = position % squaresPerLine();
    return {textLeft + column * squareSize, m_clueHeight + lineGap + line * linePitch, squareSize, squareSize};
}

std::optional<int> ClueElement::squareAt(QPointF point) const
{
    for (int position = 0; position < m_word->length(); ++position) {
        if (squareRect(position).contains(point))
            return position;
    }
    return std::nullopt;
}

void ClueElement::reverseInput(const TableCell& cell, CellPainter& painter)
{
    // The cell must lie in this answer, as the position is merely its distance from the first
    // square. The strip is addressed in page coordinates, unlike squareRect, which works in those
    // of the row.
    const int position = positionOf(cell.pos());
    const CluePages::Region& strip = m_letterStrips.at(position / squaresPerLine());
    const QPointF corner = strip.rect.topLeft() + QPointF(position % squaresPerLine() * squareSize, 0);
    painter.drawChar(cell, *strip.page, {corner, QSizeF(squareSize, squareSize)});
}

void ClueElement::showMark(const DisplayObjectPtr& mark)
{
    // The clue sprite lies below the squares, so the mark cannot cover them. It reaches from 10
    // above the row to 20 below it.
    m_clue->addChild(mark);
    mark->setY(-markAbove);
    mark->setHeight(myheight());
}

void ClueElement::showFrame(const DisplayObjectPtr& frame, int position)
{
    m_squares->addChild(frame);
    frame->setPosition(squareRect(position).topLeft());
}

} // namespace dozu
