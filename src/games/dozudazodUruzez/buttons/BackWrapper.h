#pragma once

#include "games/dozudazodUruzez/buttons/ButtonBasic.h"

namespace dozu {

/// The back button of the top bars.
class BackWrapper : public ButtonBasic {
public:
    BackWrapper()
        : ButtonBasic("back")
    {
    }
};

} // namespace dozu
