#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/PressableButton.h"

namespace dozu {

/// Shows the code of the puzzle language. The code dims under the finger.
class LanguageButton : public PressableButton {
public:
    LanguageButton();

    const QString& languge() const { return m_label->text(); }
    void setLanguage(const QString& code) { m_label->setText(code); }

private:
    void showPressed(bool pressed) override { m_label->setAlpha(pressed ? dimmed : 1); }

    TextFieldPtr m_label;
};

} // namespace dozu
