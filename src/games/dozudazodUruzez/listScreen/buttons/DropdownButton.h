#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/PressableButton.h"

namespace dozu {

/// Shows a list's sorting; its owner opens the menu of sortings.
class DropdownButton : public PressableButton {
public:
    DropdownButton();

    void setText(const QString& text) { m_label->setText(text); }

private:
    void showPressed(bool pressed) override { m_pressed->setVisible(pressed); }

    SpritePtr m_pressed;
    TextFieldPtr m_label;
};

} // namespace dozu
