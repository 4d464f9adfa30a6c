#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/ListButton.h"

namespace dozu {

/// A picture with a pressed picture over it. It handles no touches: its row drives it.
class ABasicButtonWithPressed : public ListButton {
public:
    ABasicButtonWithPressed(const QString& baseName, const QString& pressedName);

    void pressit();
    void unpresseit() { m_pressed->setVisible(false); }
    void clickIt() { dispatchEvent(interaction); }

private:
    ImagePtr m_pressed;
};

/// The "i" that leads from a row to its details.
class InfoInRow : public ABasicButtonWithPressed {
public:
    InfoInRow()
        : ABasicButtonWithPressed("ms_button_i", "ms_button_i_pressed")
    {
    }
};

} // namespace dozu
