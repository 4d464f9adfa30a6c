#pragma once

#include "games/dozudazodUruzez/buttons/SkinnedButton.h"
#include "platform/time/Timer.h"

namespace dozu {

/// A push button. A tap raises "interaction"; holding it raises "sonder" instead.
class ButtonBasic : public SkinnedButton {
public:
    /// A `label2` of "port" marks the skins of the portrait bottom bar.
    explicit ButtonBasic(const QString& label, const QString& label2 = {});

protected:
    ButtonBasic(const QString& label, const QString& label2, OverlayFit fit);

    /// Runs for each tap, before "interaction" is raised.
    virtual void beforeInteraction() {}

private:
    void touchBegan() override;
    void touchFailed() override;
    void tapped() override;
    void held();

    Timer m_holdTimer;
    Timer m_releaseTimer;
    bool m_wasHeld = false;
};

} // namespace dozu
