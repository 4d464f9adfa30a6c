/*
 * Implements a toggle whose overlay serves both as touch feedback and as the sign that it is
 * active.
 */
#include "games/dozudazodUruzez/buttons/ButtonBasicClue.h"

#include "games/dozudazodUruzez/assets/Sounds.h"

namespace dozu {

ButtonBasicClue::ButtonBasicClue(const QString& label, const QString& label2)
    : SkinnedButton(label, label2, OverlayFit::CoverImage, TapGesture::defaultMaxDuration)
{
}

void ButtonBasicClue::setActive(bool active)
{
    if (active == isActive)
        return;
    isActive = active;
    showOverlay(isActive);
}

void ButtonBasicClue::touchBegan()
{
    Sounds::playButton();
    showOverlay(true);
}

void ButtonBasicClue::touchFailed()
{
    // An abandoned touch falls back to the look of the current state, so an active button stays
    // lit.
    showOverlay(isActive);
}

void ButtonBasicClue::tapped()
{
    setActive(!isActive);
    dispatchEvent("interaction");
}

} // namespace dozu
