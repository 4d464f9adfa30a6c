#pragma once

#include "games/dozudazodUruzez/listScreen/elements/Block.h"
#include "games/dozudazodUruzez/model/AOptionsObject.h"

namespace dozu {

/// A title tab over the controls of one setting.
class SettingsLine : public Block {
public:
    /// Shows what the record holds now. The line writes the user's changes into it.
    virtual void setmeup(double width, std::shared_ptr<AOptionsObject> options) = 0;
};

} // namespace dozu
