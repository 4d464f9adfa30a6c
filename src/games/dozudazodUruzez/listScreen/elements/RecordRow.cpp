/*
 * Lays out a list row as a main part with strips stacked below it, and splits touches between the
 * info button and the rest of the row. `layOutFrame` empties the content sprite and places the
 * info button, so a subclass adds its picture and lines afterwards and asks `textRight` only then.
 */
#include "games/dozudazodUruzez/listScreen/elements/RecordRow.h"

#include "games/dozudazodUruzez/assets/Palette.h"

namespace dozu {
namespace {

constexpr double infoButtonMargin = 20;
/// How far to the left of the info button its touches begin.
constexpr double infoZoneReach = 15;
constexpr double markWidth = 8;
constexpr QRgb separatorColor = 0xCDD1D6;
constexpr double separatorHeight = 1.25;

} // namespace

RecordRow::RecordRow(DozudazodUruzez& controller, const QString& checkedPicture)
    : RecordView(controller)
    , m_checkButton("ms_delete_button_off", checkedPicture, false)
{
    // Subtracting the centre of the bounds centres the box wherever its origin lies. The middle of
    // `pictureArea` is (66, 58).
    const auto& box = m_checkButton.gpuSprite();
    box->setPosition(pictureArea.center() - box->localBounds().center());
}

void RecordRow::pressed(QPointF point)
{
    if (isInInfoZone(point))
        m_iButton.pressit();
    else
        RecordView::pressed(point);
}

void RecordRow::unpressed(QPointF point)
{
    // Both are released, since the finger may have left the zone in which it went down.
    m_iButton.unpresseit();
    RecordView::unpressed(point);
}

void RecordRow::layOutFrame(const Strips& strips)
{
    // The height is summed first because the separator, the marks and the highlight depend on it.
    // One strip 40 high gives a row of 150, with the strip at 110 and the separator at 148.75.
    m_myHeight = baseHeight;
    for (const auto& strip : strips) {
        strip->setY(m_myHeight);
        m_myHeight += strip->height();
    }

    beginLayout();
    add<Quad>(width(), baseHeight, palette::white);
    for (const auto& strip : strips)
        addChild(strip);
    add<Quad>(width(), separatorHeight, separatorColor)->setY(m_myHeight - separatorHeight);
    for (const double x : {0.0, width() - markWidth})
        addMarkArea({x, 0, markWidth, m_myHeight - separatorHeight});

    m_content->removeChildren();
    addChild(m_content);
    addChild(m_checkButton.gpuSprite());
    const auto& info = m_iButton.gpuSprite();
    rows::place(*this, info, width() - info->width() - infoButtonMargin, pictureArea.center().y() - info->height() / 2);
    endLayout();
}

double RecordRow::textRight() const
{
    // Text may run halfway into the strip of 15 before the button, ending 7.5 short of it.
    return m_iButton.gpuSprite()->x() - infoZoneReach / 2;
}

bool RecordRow::isInInfoZone(QPointF point) const
{
    // The zone is open to the right and the top, but ends above the strips.
    return point.x() >= m_iButton.gpuSprite()->x() - infoZoneReach && point.y() <= baseHeight;
}

} // namespace dozu
