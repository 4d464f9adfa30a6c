#pragma once

#include "games/dozudazodUruzez/model/PuzzleComment.h"

#include <memory>

namespace dozu {

class APuzzleObject;

/// A row of the puzzle details or of the help.
struct ABasicInfoObject {
    /// `Score1` is the high-score table without hints, `Score2` the one with hints.
    enum class Type { Basic, Prize, Score1, Score2, Comment };

    /// The row's number among the rows of this kind in its list, from 1.
    int id = 0;
    Type type = Type::Basic;
    /// Filled on comment rows.
    PuzzleComment data;
    /// Null on help rows.
    std::shared_ptr<APuzzleObject> puzzle;
};

} // namespace dozu
