#pragma once

#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ProfileBlock.h"

namespace dozu {

/// A constructor's key numbers, with the popularity history as a curve and last week's play as a pie.
class ListElementBottomLine : public ProfileBlock {
private:
    void build() override;
};

} // namespace dozu
