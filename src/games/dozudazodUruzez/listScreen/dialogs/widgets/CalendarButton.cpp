/*
 * Combines an arrow picture with a larger underlay that widens the area to be touched.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/CalendarButton.h"

#include "platform/overlay/Clip.h"

namespace dozu {

CalendarButton::CalendarButton(bool isLeft)
{
    constexpr double leftOverhang = 20;
    constexpr double rightArrowInset = 50;
    constexpr double lift = 40;

    const auto arrow = add<Clip>(isLeft ? "dialogs/calendarArrowLeft" : "dialogs/calendarArrowRight");
    const auto underlay = add<Clip>("dialogs/calendarButtonUnder");
    // Stretching by the lift and moving up by the same amount keeps the lower edge in place: a
    // height of 60 then spans -40 to 60.
    underlay->setHeight(underlay->height() + lift);
    underlay->setPosition(isLeft ? -leftOverhang : 0, -lift);
    arrow->setX(isLeft ? 0 : underlay->width() - rightArrowInset);
}

} // namespace dozu
