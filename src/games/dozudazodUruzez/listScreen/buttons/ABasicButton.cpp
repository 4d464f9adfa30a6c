/*
 * Keeps the button's content in one holder sprite, so that a picture and a text that replaces it
 * dim in the same way.
 */
#include "games/dozudazodUruzez/listScreen/buttons/ABasicButton.h"

namespace dozu {

ABasicButton::ABasicButton(const QString& baseName)
    : PressableButton(Report::AfterRelease)
{
    if (!baseName.isEmpty())
        m_base->addChild(makePicture(baseName));
}

void ABasicButton::substituteBase(TextFieldPtr text)
{
    // The holder itself stays, so its present opacity also applies to the new text.
    m_base->removeChildren();
    m_base->addChild(std::move(text));
}

void ABasicButton::showPressed(bool pressed)
{
    m_base->setAlpha(pressed ? dimmed : 1);
}

} // namespace dozu
