#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/PressableButton.h"

namespace dozu {

/// A picture with a second one over it that shows while `status` is on. A press previews the flipped state; only the
/// owner changes the state.
class ABasicButtonWithPres : public PressableButton {
public:
    /// Without `taping` the button handles no touches of its own.
    ABasicButtonWithPres(const QString& baseName, const QString& pressedName, bool taping = true);

    bool status() const { return m_status; }
    /// Raises no event.
    void setStatus(bool status);

private:
    void showPressed(bool pressed) override;

    ImagePtr m_pressed;
    bool m_status = false;
};

/// One direction of a list's order. It points upwards.
class SortingButton : public ABasicButtonWithPres {
public:
    SortingButton()
        : ABasicButtonWithPres("ms_sortingButton", "ms_sortingButtonPressed")
    {
    }
};

} // namespace dozu
