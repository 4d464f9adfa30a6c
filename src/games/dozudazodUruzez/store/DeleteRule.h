#pragma once

#include "games/dozudazodUruzez/store/KeywordFilter.h"

namespace dozu {

/// Which puzzles a bulk delete takes. Only `Imported` and `Keywords` take bookmarked ones.
struct DeleteRule {
    enum class Kind {
        Completed = 0,
        Started = 1,
        OlderThanAWeek = 2,
        BadlyRated = 4,
        Imported = 5,
        All = 6,
        Keywords = 10
    };

    static constexpr double defaultThreshold = 3;

    Kind typ;
    /// The mean rating below which a puzzle is badly rated.
    double thresh = defaultThreshold;
    /// Keywords in lower case. Empty ones are ignored, and without any the rule takes nothing.
    QStringList atags;
    KeywordSwitches switches;

    bool takes(const APuzzleObject& puzzle) const;
};

} // namespace dozu
