/*
 * Turns raw touches into clicks by following one finger from press to release. Further fingers are
 * ignored until that one is gone.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/Clickable.h"

#include "games/dozudazodUruzez/assets/Sounds.h"

namespace dozu {

Clickable::Clickable()
    : m_touches(onTouch([this](const Touch& touch) { handle(touch); }))
{
}

void Clickable::showPressed(bool pressed)
{
    constexpr double pressedAlpha = 0.5;
    setAlpha(pressed ? pressedAlpha : 1);
}

void Clickable::handle(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Began && !m_finger) {
        m_finger = touch.id;
        Sounds::playButton();
        showPressed(true);
    }
    // With no finger held, m_finger is empty and differs from any id, so stray touches end here
    // too.
    if (touch.id != m_finger || touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved)
        return;

    m_finger.reset();
    showPressed(false);
    // A cancelled touch, or a release outside the control, restores the look without a click.
    if (touch.phase == Touch::Phase::Ended && hitTest(globalToLocal(touch.location))) {
        clicked();
        dispatchEvent("interaction");
    }
}

} // namespace dozu
