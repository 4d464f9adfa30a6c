/*
 * Turns a flat list of puzzles into labelled groups for one of nine sortings. `group` picks a
 * generator, which filters the list where needed, sorts it by a key built for each puzzle and
 * hands it to the shared grouping helpers. The bookmarked and recently played lists come straight
 * from `datedGroups`, while the keyword and imported lists are filtered forms of the publication
 * date list. Lists are taken by value where they are sorted, so the caller's own order stays as it
 * was.
 */
#include "games/dozudazodUruzez/store/PuzzleGrouping.h"

#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/time/Clock.h"

#include <array>

namespace dozu {
namespace {

using Puzzle = APuzzleObject;

/// The highest number of comments of each class, from the class without comments on.
constexpr std::array commentBounds{0, 5, 10, 15, 25, 50, 75, 100, 150, 250, 500};

std::size_t commentClass(const Puzzle& puzzle)
{
    // The class is the index of the first bound that is not below the count: 0 gives 0, 5 gives 1,
    // 6 gives 2, and 501 gives 11, one past the last bound.
    return std::ranges::lower_bound(commentBounds, sortable(puzzle.noComments()), std::less()) - commentBounds.begin();
}

QString commentLabel(std::size_t commentClass)
{
    if (commentClass == 0)
        return TextHandler::text("nocomments", 0);
    // A class starts one above the bound before it, so class 2 reads "6 - 10". Class 11 has no
    // upper bound and reads ">500".
    const QString range =
        commentClass == commentBounds.size()
            ? QString(">%1").arg(commentBounds.back())
            : QString("%1 - %2").arg(commentBounds[commentClass - 1] + 1).arg(commentBounds[commentClass]);
    return range + ' ' + TextHandler::text("nocomments", 1);
}

int difficultyClass(const Puzzle& puzzle)
{
    // A value outside the range joins the class at the nearer end, so no other number reaches the
    // label lookup.
    return std::clamp(puzzle.difficulty(), 0, Puzzle::hardestDifficulty);
}

int ratingClass(const Puzzle& puzzle)
{
    return puzzle.isRated() ? starsOf(puzzle.meanRating()) : 0;
}

auto publication(const Puzzle& puzzle)
{
    // The id settles ties between puzzles of the same date, so that repeated sorts give the same
    // order.
    return std::pair(sortable(puzzle.publishDate()), puzzle.id());
}

/// One stamp for all that are sure to share a date label: before the last week, only the day matters.
double labelStamp(double stamp, double now)
{
    constexpr double day = 24 * 60 * 60 * 1000;
    constexpr double week = 7 * day;
    // With days of 86400000 ms, an old stamp of 200000000 becomes 172800000, the start of its day.
    // Stamps of up to one day are left alone, since rounding them down could give 0, which stands
    // for no date.
    return stamp > day && stamp < now - week ? std::floor(stamp / day) * day : stamp;
}

PuzzleList thoseWith(const PuzzleList& puzzles, double (Puzzle::*date)() const)
{
    // NaN fails this comparison as 0 does, so a puzzle with either counts as having no such date.
    return those(puzzles, [date](const Puzzle& puzzle) { return (puzzle.*date)() > 0; });
}

} // namespace

PuzzleGrouping::PuzzleGrouping(SortDirection direction, NameOrder& names)
    : m_direction(direction)
    , m_names(names)
{
}

PuzzleGrouping::Groups PuzzleGrouping::group(const PuzzleList& puzzles, PuzzleSorting sorting, const QStringList& tags,
                                             KeywordSwitches switches)
{
    switch (sorting) {
    case PuzzleSorting::Date:
        return generateDateSourceSortedList(puzzles);
    case PuzzleSorting::Author:
        return generateProviderAuthorList(puzzles);
    case PuzzleSorting::Difficulty:
        return generateDifficultyDateSortedList(puzzles);
    case PuzzleSorting::Rating:
        return generateRatingProviderSortedList(puzzles);
    case PuzzleSorting::Bookmarked:
        return generateBookmarkedSortedList(puzzles);
    case PuzzleSorting::RecentlyPlayed:
        return generateRecentlyPlayerSortedList(puzzles);
    case PuzzleSorting::Keywords:
        return generateTagsSortedList(puzzles, tags, switches);
    case PuzzleSorting::Imported:
        return generateImportedSortedList(puzzles);
    case PuzzleSorting::Comments:
        return generateCommentDateSortedList(puzzles);
    }
    return {};
}

PuzzleGrouping::Groups PuzzleGrouping::generateDateSourceSortedList(PuzzleList puzzles)
{
    Groups groups = datedGroups(std::move(puzzles), &Puzzle::publishDate);
    // Reorders the puzzles inside each date by author. The group ids are already set by then, so
    // an id is the stamp of the puzzle that came first by date, not of the one that comes first by
    // name.
    sortEachBy(groups,
               [this](const Puzzle& puzzle) { return std::pair(m_names.keyOf(puzzle.authorname()), puzzle.id()); });
    return groups;
}

PuzzleGrouping::Groups PuzzleGrouping::generateProviderAuthorList(PuzzleList puzzles)
{
    // Here "DESC" runs from A to Z. Equal names keep their ids ascending in both directions.
    const bool isReversed = m_direction == SortDirection::ASC;
    sortBy(
        puzzles,
        [&](const Puzzle& puzzle) {
            // The descending sort would turn the ids around along with the names. Negating them
            // undoes that: of ids 3 and 8, -3 is the greater, so 3 still comes first.
            return std::pair(m_names.keyOf(puzzle.authorname()), isReversed ? -puzzle.id() : puzzle.id());
        },
        isReversed ? SortDirection::DESC : SortDirection::ASC);
    Groups groups = groupBy(std::move(puzzles), &Puzzle::authorname, std::identity(), 0);
    // The chosen direction orders the authors; inside each author the newest puzzle comes first
    // either way.
    sortEachBy(groups, publication, SortDirection::DESC);
    return groups;
}

PuzzleGrouping::Groups PuzzleGrouping::generateDifficultyDateSortedList(PuzzleList puzzles) const
{
    // The groups run in the direction chosen; within each the newest comes first.
    const int towards = m_direction == SortDirection::DESC ? 1 : -1;
    // The sort is descending in both directions, and the sign of the class turns the groups
    // around. For ASC, classes 1 and 2 become -1 and -2, so 1 comes first; multiplying by -1 again
    // gives back the class for the label.
    Groups groups = sortedGroups(
        std::move(puzzles),
        [towards](const Puzzle& puzzle) { return std::pair(towards * difficultyClass(puzzle), publication(puzzle)); },
        SortDirection::DESC, [towards](const auto& key) { return towards * key.first; },
        [](int difficulty) { return TextHandler::text("difficulties", difficulty); });
    // The class itself becomes the id, so a group keeps its id whatever the direction and
    // whichever other classes are present.
    for (auto& group : groups)
        group.id = difficultyClass(*group.records.front());
    return groups;
}

PuzzleGrouping::Groups PuzzleGrouping::generateRatingProviderSortedList(PuzzleList puzzles)
{
    // Each class has a rank of its own, so the stars after it change no order.
    return sortedGroups(
        std::move(puzzles),
        [this](const Puzzle& puzzle) {
            const int stars = ratingClass(puzzle);
            // The stars are in the key for the grouping function below to read. Unrated puzzles
            // all get 0 as their mean, which leaves author and id to order them.
            return std::tuple(ratingRank(stars, m_direction), stars,
                              stars > 0 ? meanRank(puzzle.avgRating(), puzzle.noRatings()) : 0,
                              m_names.keyOf(puzzle.authorname()), puzzle.id());
        },
        SortDirection::ASC, [](const auto& key) { return std::get<1>(key); }, ratingLabel);
}

PuzzleGrouping::Groups PuzzleGrouping::generateBookmarkedSortedList(const PuzzleList& puzzles) const
{
    return datedGroups(thoseWith(puzzles, &Puzzle::lastBookmarked), &Puzzle::lastBookmarked);
}

PuzzleGrouping::Groups PuzzleGrouping::generateRecentlyPlayerSortedList(const PuzzleList& puzzles) const
{
    return datedGroups(thoseWith(puzzles, &Puzzle::lastPlayDate), &Puzzle::lastPlayDate);
}

PuzzleGrouping::Groups PuzzleGrouping::generateTagsSortedList(const PuzzleList& puzzles, const QStringList& tags,
                                                              KeywordSwitches switches)
{
    return generateDateSourceSortedList(
        those(puzzles, [&](const Puzzle& puzzle) { return matchesKeywords(puzzle, tags, switches); }));
}

PuzzleGrouping::Groups PuzzleGrouping::generateImportedSortedList(const PuzzleList& puzzles)
{
    return generateDateSourceSortedList(those(puzzles, &Puzzle::imported));
}

PuzzleGrouping::Groups PuzzleGrouping::generateCommentDateSortedList(PuzzleList puzzles) const
{
    constexpr int firstId = 230001;
    // The groups run in the direction chosen; within each the most comments, then the newest, come first.
    const auto towards = static_cast<std::ptrdiff_t>(m_direction == SortDirection::DESC ? 1 : -1);
    return sortedGroups(
        std::move(puzzles),
        [towards](const Puzzle& puzzle) {
            // The class is unsigned, so it is made signed before it is multiplied by -1. For ASC,
            // 7 comments are class 2 and sort as -2; the grouping function turns that back into 2
            // before the label is looked up.
            return std::tuple(towards * static_cast<std::ptrdiff_t>(commentClass(puzzle)),
                              sortable(puzzle.noComments()), publication(puzzle));
        },
        SortDirection::DESC,
        [towards](const auto& key) { return static_cast<std::size_t>(towards * std::get<0>(key)); }, commentLabel,
        firstId);
}

PuzzleGrouping::Groups PuzzleGrouping::datedGroups(PuzzleList puzzles, Date date) const
{
    // Negative dates become 0, so that they share one group with the undated puzzles. That group
    // has an empty label, and comes last for DESC and first for ASC.
    const auto stampOf = [date](const Puzzle& puzzle) { return std::max(sortable((puzzle.*date)()), 0.0); };
    sortBy(
        puzzles, [&](const Puzzle& puzzle) { return std::pair(stampOf(puzzle), puzzle.id()); }, m_direction);
    // The present time is read once for the whole pass, so the limit of the last week cannot move
    // between two puzzles.
    Groups groups = groupBy(
        std::move(puzzles), [&, now = Clock::now()](const Puzzle& puzzle) { return labelStamp(stampOf(puzzle), now); },
        [](double stamp) { return stamp > 0 ? TextHandler::makeDateString(stamp) : QString(); });
    // The id is the full stamp of the group's first puzzle, not the rounded one that was used for
    // grouping.
    for (auto& group : groups)
        group.id = stampOf(*group.records.front());
    return groups;
}

} // namespace dozu
