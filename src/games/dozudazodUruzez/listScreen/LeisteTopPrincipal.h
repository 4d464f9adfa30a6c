#pragma once

#include "games/dozudazodUruzez/store/PuzzleSorting.h"

namespace dozu {

class LeisteTopPrincipal {
public:
    static inline PuzzleSorting oldSorting = PuzzleSorting::Date;
};

} // namespace dozu
