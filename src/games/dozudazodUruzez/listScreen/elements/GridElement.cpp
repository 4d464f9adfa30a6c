/*
 * Reduces a saved square to a letter and two flags, and supplies the letter's picture from a cache
 * shared by the whole class. The pictures are drawn on first request and keyed by letter, pen or
 * pencil, and size.
 */
#include "games/dozudazodUruzez/listScreen/elements/GridElement.h"

#include "platform/events/Lifetime.h"
#include "platform/overlay/Fonts.h"
#include "platform/overlay/Painting.h"

#include <QPainter>

#include <map>
#include <tuple>

namespace dozu {
namespace {

/// The font size as a share of the square's side.
constexpr double letterShare = 0.8;
constexpr double pencilOpacity = 0.4;

ClassWide<std::map<std::tuple<QString, bool, int>, QImage>> letterPictures;

} // namespace

// A square without a pen letter counts as pencil, even if it holds no pencil letter either. A
// fault needs both the error mark and a letter that differs from the solution. A "#" leaves the
// letter empty, so the square is blank.
GridElement::GridElement(const TableCellState& state)
    : m_isPencil(state.character.trimmed().isEmpty())
    , m_isFault(!m_isPencil && state.error && state.character != state.solutioncharachter)
{
    const bool isBlock = state.character == u"#";
    if (!isBlock)
        m_letter = m_isPencil ? state.tempcharacter.trimmed() : state.character;
}

QImage GridElement::letterPicture(int side) const
{
    // A missing key inserts a null image, which is then filled through the reference. The fault
    // flag is not in the key because the letter looks the same; only the ground behind it differs.
    QImage& picture = (*letterPictures)[{m_letter, m_isPencil, side}];
    if (picture.isNull())
        picture = drawLetter(side);
    return picture;
}

QImage GridElement::drawLetter(int side) const
{
    const int fontSize = std::max(1, qRound(side * letterShare));
    const QFont font = Fonts::font(m_isPencil ? "VAG-HandWritten" : "Jura", fontSize, true);
    const QFontMetricsF metrics(font);

    QImage picture = transparentBitmap({side, side});
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setOpacity(m_isPencil ? pencilOpacity : 1);
    // The point is the left end of the baseline. In a square of 20 with capitals 12 high the
    // baseline is at 16, so a capital spans 4 to 16.
    painter.drawText(QPointF(side - metrics.horizontalAdvance(m_letter), side + metrics.capHeight()) / 2, m_letter);
    return picture;
}

} // namespace dozu
