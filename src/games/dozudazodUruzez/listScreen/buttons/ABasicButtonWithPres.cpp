/*
 * Lays one picture over another and switches the upper one through its opacity, which depends on
 * both the state and the finger.
 */
#include "games/dozudazodUruzez/listScreen/buttons/ABasicButtonWithPres.h"

namespace dozu {

ABasicButtonWithPres::ABasicButtonWithPres(const QString& baseName, const QString& pressedName, bool taping)
{
    addPicture(baseName);
    m_pressed = addPicture(pressedName);
    m_pressed->setAlpha(0);
    if (!taping)
        ignoreTouches();
}

void ABasicButtonWithPres::setStatus(bool status)
{
    m_status = status;
    showPressed(false);
}

void ABasicButtonWithPres::showPressed(bool pressed)
{
    // The upper picture shows when just one of the two holds: a press hides it while the status is
    // on and shows it while off.
    m_pressed->setAlpha(pressed != m_status ? 1 : 0);
}

} // namespace dozu
