#pragma once

#include "games/dozudazodUruzez/store/Grouping.h"
#include "games/dozudazodUruzez/store/KeywordFilter.h"
#include "games/dozudazodUruzez/store/PuzzleSorting.h"

namespace dozu {

/// Filters, orders and groups puzzles in the nine ways of the puzzle list.
class PuzzleGrouping {
public:
    using Groups = std::vector<Group<APuzzleObject>>;

    PuzzleGrouping(SortDirection direction, NameOrder& names);

    /// The keywords and their switches matter to the keyword grouping alone.
    Groups group(const PuzzleList& puzzles, PuzzleSorting sorting, const QStringList& tags, KeywordSwitches switches);

private:
    using Date = double (APuzzleObject::*)() const;

    Groups generateDateSourceSortedList(PuzzleList puzzles);
    Groups generateProviderAuthorList(PuzzleList puzzles);
    Groups generateDifficultyDateSortedList(PuzzleList puzzles) const;
    Groups generateRatingProviderSortedList(PuzzleList puzzles);
    Groups generateBookmarkedSortedList(const PuzzleList& puzzles) const;
    Groups generateRecentlyPlayerSortedList(const PuzzleList& puzzles) const;
    Groups generateTagsSortedList(const PuzzleList& puzzles, const QStringList& tags, KeywordSwitches switches);
    Groups generateImportedSortedList(const PuzzleList& puzzles);
    Groups generateCommentDateSortedList(PuzzleList puzzles) const;

    /// One group for each date label, in the order of the dates.
    Groups datedGroups(PuzzleList puzzles, Date date) const;

    SortDirection m_direction;
    NameOrder& m_names;
};

} // namespace dozu
