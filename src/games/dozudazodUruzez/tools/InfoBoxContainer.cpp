/*
 * Lays out letter boxes from left to right and gives them end or middle pictures, so that each row
 * looks like one closed strip. The base class supplies the boxes, and `arrange` works through them
 * in a single pass with a running position.
 */
#include "games/dozudazodUruzez/tools/InfoBoxContainer.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {
namespace {

constexpr LetterBoxElement::Style inputBoxStyle{.pictures = {"boxLeft", "boxMiddle", "boxRight", "boxSingle"},
                                                .capped = {.faultMark = 34, .selectionMark = 33, .letter = 33},
                                                .joined = {.faultMark = -2, .selectionMark = -2, .letter = -2},
                                                .faultMarkY = 31,
                                                .selectionMarkY = 30};
constexpr double rowPitch = 105;

/// The width that a row may fill, from the left border on.
double rowRoom()
{
    constexpr double screenMargin = 10;
    constexpr double slack = 15;
    const double right = std::min(ScreenMetrics::bordersH.right, ScreenMetrics::screenWidthOrig - screenMargin);
    return right + (ScreenMetrics::isIPHONE5 || ScreenMetrics::isHD ? -slack : slack) - ScreenMetrics::bordersH.left;
}

} // namespace

InfoBoxContainer::InfoBoxContainer(DozudazodUruzez& controller)
    : LetterBoxContainer(controller, inputBoxStyle)
{
}

void InfoBoxContainer::arrange()
{
    const std::size_t count = items().size();
    QPointF place;
    for (std::size_t i = 0; i < count; ++i) {
        Kind kind = Kind::Middle;
        if (i == 0) {
            kind = count == 1 ? Kind::Single : Kind::LeftCap;
        } else if (i + 1 == count) {
            // Tested before the wrap, so the last box stays on the current row and never starts
            // one alone.
            kind = Kind::RightCap;
        } else if (place.x() >= rowRoom() - box(i).width()) {
            // The previous box was placed before the wrap was known, so its picture is corrected
            // here to close the row.
            box(i - 1).setState(Kind::RightCap);
            place = {0, place.y() + rowPitch};
            kind = Kind::LeftCap;
        }
        box(i).setState(kind);
        box(i).setPosition(place);
        // Neighbours share the overlap: a box 40 wide with an overlap of 4 would put the next one
        // 36 further on.
        place.rx() += box(i).width() - overlap;
    }
}

} // namespace dozu
