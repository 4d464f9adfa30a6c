#pragma once

#include "games/dozudazodUruzez/listScreen/dialogs/widgets/Clickable.h"

namespace dozu {

/// One half of a dialog's button row: a grey label that turns white on blue while it is pressed.
class DialogBoxButton : public Clickable {
public:
    explicit DialogBoxButton(const QString& text, bool isLeft = true);

    /// Makes the button higher, for a box that was stretched.
    void addToHeight(double n);

protected:
    DialogBoxButton(const QString& text, const QString& picture, bool isMirrored);

private:
    void showPressed(bool pressed) override;
    void centreLabels();

    DisplayObjectPtr m_picture;
    DisplayObjectPtr m_label;
    DisplayObjectPtr m_pressedLabel;
};

/// The button of a dialog that has only one.
class DialogBoxButton2 : public DialogBoxButton {
public:
    explicit DialogBoxButton2(const QString& text)
        : DialogBoxButton(text, "dialogs/infoButtonActive", false)
    {
    }
};

} // namespace dozu
