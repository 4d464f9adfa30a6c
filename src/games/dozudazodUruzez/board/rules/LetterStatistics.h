#pragma once

namespace dozu {

/// Counts of white squares.
struct LetterStatistics {
    int found = 0;   ///< Of the counted squares, those whose letter the player found.
    int counted = 0; ///< The squares that never held a wrong letter.
    int hinted = 0;

    bool operator==(const LetterStatistics&) const = default;
};

} // namespace dozu
