#pragma once

#include "games/dozudazodUruzez/buttons/ButtonBasic.h"

namespace dozu {

/// A toggle that shows its alternate image while it is active. A tap flips it and then raises "interaction";
/// holding it raises "sonder" instead.
class ButtonBasicStat : public ButtonBasic {
public:
    explicit ButtonBasicStat(const QString& label, const QString& label2 = {});

    bool active() const { return isActive; }
    /// Raises no event.
    void setActive(bool active);

protected:
    bool isActive = false;

private:
    void beforeInteraction() override { flip(); }
    void flip();
};

} // namespace dozu
