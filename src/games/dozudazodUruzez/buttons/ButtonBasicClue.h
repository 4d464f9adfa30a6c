#pragma once

#include "games/dozudazodUruzez/buttons/SkinnedButton.h"

namespace dozu {

/// A toggle that keeps its pressed look while it is active. A tap flips it and then raises "interaction".
class ButtonBasicClue : public SkinnedButton {
public:
    explicit ButtonBasicClue(const QString& label, const QString& label2 = {});

    bool active() const { return isActive; }
    /// Raises no event.
    void setActive(bool active);

protected:
    bool isActive = false;

private:
    void touchBegan() override;
    void touchFailed() override;
    void tapped() override;
};

} // namespace dozu
