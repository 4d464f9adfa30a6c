#pragma once

#include "games/dozudazodUruzez/buttons/ButtonBasic.h"
#include "games/dozudazodUruzez/buttons/ButtonBasicClue.h"

namespace dozu {

/// Opens the menu that adds puzzles.
class AddWrapper : public ButtonBasic {
public:
    AddWrapper()
        : ButtonBasic("add")
    {
    }
};

/// Opens the menu that switches constructors on and off.
class SelectWrapper : public ButtonBasic {
public:
    SelectWrapper()
        : ButtonBasic("select")
    {
    }
};

/// Active while puzzles are being marked for deletion.
class DeleteWrapper : public ButtonBasicClue {
public:
    DeleteWrapper()
        : ButtonBasicClue("delete")
    {
    }
};

} // namespace dozu
