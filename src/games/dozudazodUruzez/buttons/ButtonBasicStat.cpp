/*
 * Shows a toggle's state by swapping the normal and the alternate image, with a tap flipping it
 * before its event.
 */
#include "games/dozudazodUruzez/buttons/ButtonBasicStat.h"

namespace dozu {

ButtonBasicStat::ButtonBasicStat(const QString& label, const QString& label2)
    : ButtonBasic(label, label2, OverlayFit::CoverImage)
{
}

void ButtonBasicStat::setActive(bool active)
{
    if (active == isActive)
        return;
    flip();
    showOverlay(false);
}

// The skin must supply both "base_mc" and "extra_pressed_mc".
void ButtonBasicStat::flip()
{
    isActive = !isActive;
    base->setVisible(!isActive);
    extraPressed->setVisible(isActive);
}

} // namespace dozu
