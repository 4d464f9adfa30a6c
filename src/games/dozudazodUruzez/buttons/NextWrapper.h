#pragma once

#include "games/dozudazodUruzez/buttons/ButtonBasic.h"

namespace dozu {

/// Steps to the next clue or sorting.
class NextWrapper : public ButtonBasic {
public:
    NextWrapper()
        : ButtonBasic("next")
    {
    }
};

} // namespace dozu
