#include "games/dozudazodUruzez/clueScreen/ClueBands.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace dozu {
namespace {

constexpr double stripeHeight = 56;
constexpr double headingLeft = 25;
constexpr double headingSize = 30;
constexpr double gapAboveRow = 33;
constexpr double topBarOverlap = 5;
constexpr double bandOverlap = 8;

/// A sticking band begins behind the top bar. That part of it stays empty, so that all of its stripe shows.
double emptyMargin(double topBarHeight)
{
    return std::max(ScreenMetrics::bordersP.top - (topBarHeight - topBarOverlap - gapAboveRow), 0.0);
}

} // namespace

ClueBands::ClueBands(double topBarHeight)
    : m_bandHeight(emptyMargin(topBarHeight) + stripeHeight)
    , m_startY(topBarHeight + m_bandHeight - topBarOverlap)
{
    setTouchable(false);
}

SpritePtr ClueBands::addBand(const QString& textKey)
{
    const double width = ScreenMetrics::screenHeightOrig;
    const double stripeTop = m_bandHeight - stripeHeight;
    const auto band = add<Sprite>();
    band->add<Quad>(width, stripeHeight, palette::blue)->setY(stripeTop);
    band->add<TextField>(width - headingLeft, stripeHeight, TextHandler::text(textKey),
                         TextStyle{"Second", headingSize, palette::white, HAlign::Left})
        ->setPosition(headingLeft, stripeTop);
    return band;
}

double ClueBands::placeAbove(double row) const
{
    return row - m_bandHeight - gapAboveRow;
}

void ClueBands::follow(std::optional<double> firstAcrossRow, std::optional<double> firstDownRow)
{
    double stickingPlace = placeAbove(m_startY);
    m_downBand->setVisible(firstDownRow.has_value());
    if (firstDownRow) {
        m_downBand->setY(std::max(stickingPlace, placeAbove(*firstDownRow)));
        stickingPlace = std::min(stickingPlace, m_downBand->y() - m_bandHeight + bandOverlap);
    }
    m_acrossBand->setVisible(firstAcrossRow.has_value());
    m_acrossBand->setY(firstAcrossRow ? std::max(stickingPlace, placeAbove(*firstAcrossRow)) : stickingPlace);
}

double ClueBands::acrossDisplacement() const
{
    return m_acrossBand->y() - placeAbove(m_startY);
}

} // namespace dozu
