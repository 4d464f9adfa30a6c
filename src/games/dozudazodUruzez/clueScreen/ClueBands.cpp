/*
 * Places two heading bands over a scrolling list, given the screen positions of the first Across
 * and the first Down row. The constructor derives the list's start from the height of the top bar,
 * and the sticking place follows from that start. The list's owner calls follow after each move,
 * and acrossDisplacement then reads the result back.
 */
#include "games/dozudazodUruzez/clueScreen/ClueBands.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace dozu {
namespace {

constexpr double headingLeft = 25;
constexpr double headingSize = 30;
constexpr double gapAboveRow = 33;
constexpr double topBarOverlap = 5;
constexpr double bandOverlap = 8;

} // namespace

ClueBands::ClueBands(double topBarHeight)
    : m_startY(topBarHeight + bandHeight - topBarOverlap)
{
    setTouchable(false);
}

SpritePtr ClueBands::addBand(const QString& textKey)
{
    const double width = ScreenMetrics::screenHeightOrig;
    const auto band = add<Sprite>();
    band->add<Quad>(width, bandHeight, palette::blue);
    band->add<TextField>(width - headingLeft, bandHeight, TextHandler::text(textKey),
                         TextStyle{"Second", headingSize, palette::white, HAlign::Left})
        ->setX(headingLeft);
    return band;
}

double ClueBands::placeAbove(double row)
{
    return row - bandHeight - gapAboveRow;
}

void ClueBands::follow(std::optional<double> firstAcrossRow, std::optional<double> firstDownRow)
{
    // The Down band goes first, as its place limits the Across band. With a bar of 100 the list
    // starts at 157 and bands stick at 62. A first Down row at 200 puts its band at 105, which
    // holds the Across band at 51 once the Across row has scrolled far enough up.
    double stickingPlace = placeAbove(m_startY);
    m_downBand->setVisible(firstDownRow.has_value());
    if (firstDownRow) {
        m_downBand->setY(std::max(stickingPlace, placeAbove(*firstDownRow)));
        stickingPlace = std::min(stickingPlace, m_downBand->y() - bandHeight + bandOverlap);
    }
    m_acrossBand->setVisible(firstAcrossRow.has_value());
    // Without Across rows the hidden band still gets a place, so that acrossDisplacement stays
    // meaningful.
    m_acrossBand->setY(firstAcrossRow ? std::max(stickingPlace, placeAbove(*firstAcrossRow)) : stickingPlace);
}

double ClueBands::acrossDisplacement() const
{
    return m_acrossBand->y() - placeAbove(m_startY);
}

} // namespace dozu
