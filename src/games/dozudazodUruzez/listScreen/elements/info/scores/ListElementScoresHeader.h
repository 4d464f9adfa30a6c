#pragma once

#include "games/dozudazodUruzez/listScreen/elements/Block.h"

namespace dozu {

/// The column titles of a high-score table, with a rule under them.
class ListElementScoresHeader : public Block {
public:
    void setmeup(double width);
};

} // namespace dozu
