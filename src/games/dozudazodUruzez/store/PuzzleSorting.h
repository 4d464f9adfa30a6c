#pragma once

namespace dozu {

/// The groupings of the puzzle list, in the order of the sorting menu.
enum class PuzzleSorting { Date, Author, Difficulty, Rating, Bookmarked, RecentlyPlayed, Keywords, Imported, Comments };

inline constexpr int puzzleSortingCount = 9;

} // namespace dozu
