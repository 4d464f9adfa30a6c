#pragma once

#include "games/dozudazodUruzez/board/rules/LetterStatistics.h"

namespace dozu {

/// The whole-number score of a finished game: higher the more letters the player found, lower the longer it took. It is
/// 0 when every square held a wrong letter at some time.
double score(const LetterStatistics& letters, int seconds);

} // namespace dozu
