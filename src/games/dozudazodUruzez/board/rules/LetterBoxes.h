#pragma once

#include "games/dozudazodUruzez/board/rules/Cursor.h"
#include "games/dozudazodUruzez/board/rules/LetterBoxItem.h"

namespace dozu {

/// The boxes of the active word; none while nothing is selected.
LetterBoxItems wordBoxes(const Grid& grid, const Cursor& cursor);

/// The boxes of the solution key, gaps included.
LetterBoxItems solutionKeyBoxes(const Grid& grid, const Cursor& cursor);

} // namespace dozu
