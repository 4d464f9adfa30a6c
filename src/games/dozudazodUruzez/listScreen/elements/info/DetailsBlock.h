#pragma once

#include "games/dozudazodUruzez/listScreen/elements/Block.h"
#include "games/dozudazodUruzez/model/ABasicInfoObject.h"

namespace dozu {

/// A block that fills one row of the puzzle details.
class DetailsBlock : public Block {
public:
    /// Called at every rebuild of the list, so it does no work while nothing that it shows has changed.
    virtual void setmeup(double width, const ABasicInfoObject& item) = 0;

protected:
    /// The blank band between a group header and the first title tab.
    static constexpr double topGap = 30;
};

} // namespace dozu
