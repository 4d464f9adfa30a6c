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

    Groups byPublishDate(PuzzleList puzzles);
    Groups byAuthor(PuzzleList puzzles);
    Groups byDifficulty(PuzzleList puzzles) const;
    Groups byRating(PuzzleList puzzles);
    Groups byDayOf(const PuzzleList& puzzles, Date date) const;
    Groups byComments(PuzzleList puzzles) const;
    Groups datedGroups(PuzzleList puzzles, Date date) const;

    SortDirection m_direction;
    NameOrder& m_names;
};

} // namespace dozu
