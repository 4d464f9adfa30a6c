#pragma once

#include "games/dozudazodUruzez/model/APuzzleObject.h"

/// What the rows say about a puzzle or a constructor, in the UI language.
namespace dozu::rows {

/// The author, behind "Imported" where that applies.
QString authorText(const APuzzleObject& puzzle);
/// "07:05, 43% completed"
QString progressText(const APuzzleObject& puzzle);
/// "Rating (12 voters, 3 comments)"
QString ratingText(const APuzzleObject& puzzle);
/// A draw counts as open to the end of its last day, in local time.
QString prizedrawText(const APrizedrawObject& draw);

/// "66.7% Completion Rate"
QString completionText(const PuzzleProvider& provider);
/// "Rating (12 puzzles involved)"
QString ratingText(const PuzzleProvider& provider);

/// `sum / count` with at most one decimal; halves go up.
QString meanText(double sum, double count);

} // namespace dozu::rows
