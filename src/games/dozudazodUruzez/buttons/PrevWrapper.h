#pragma once

#include "games/dozudazodUruzez/buttons/ButtonBasic.h"

namespace dozu {

/// Steps to the previous clue or sorting.
class PrevWrapper : public ButtonBasic {
public:
    PrevWrapper()
        : ButtonBasic("prev")
    {
    }
};

} // namespace dozu
