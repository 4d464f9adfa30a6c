#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/PressableButton.h"

namespace dozu {

/// A picture or a text that dims under the finger. It reports a tap when it has lit up again, so that two quick taps
/// count as one.
class ABasicButton : public PressableButton {
public:
    /// Without a name the button is empty until `substituteBase`.
    explicit ABasicButton(const QString& baseName = {});

    /// Shows the text in place of what the button showed.
    void substituteBase(TextFieldPtr text);

private:
    void showPressed(bool pressed) override;

    SpritePtr m_base = gpuSprite()->add<Sprite>();
};

} // namespace dozu
