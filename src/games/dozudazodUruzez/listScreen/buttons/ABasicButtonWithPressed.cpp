/*
 * Shows the pressed picture on the owner's call; its visibility doubles as the record of whether
 * the button is pressed.
 */
#include "games/dozudazodUruzez/listScreen/buttons/ABasicButtonWithPressed.h"

#include "games/dozudazodUruzez/assets/Sounds.h"

namespace dozu {

ABasicButtonWithPressed::ABasicButtonWithPressed(const QString& baseName, const QString& pressedName)
{
    addPicture(baseName);
    m_pressed = addPicture(pressedName);
    m_pressed->setVisible(false);
}

void ABasicButtonWithPressed::pressit()
{
    // Checked before the picture is shown, so repeated calls during one press click once.
    if (!m_pressed->isVisible())
        Sounds::playButton();
    m_pressed->setVisible(true);
}

} // namespace dozu
