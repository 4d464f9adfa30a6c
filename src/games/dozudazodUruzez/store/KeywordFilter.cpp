/*
 * Looks for keywords in a puzzle's title and names, ignoring case.
 */
#include "games/dozudazodUruzez/store/KeywordFilter.h"

#include "games/dozudazodUruzez/model/APuzzleObject.h"

namespace dozu {

bool matchesKeywords(const APuzzleObject& puzzle, const QStringList& keywords, KeywordSwitches switches)
{
    // Under "all", one keyword may occur in the title and another in a name. With both search
    // switches off, no keyword occurs.
    const auto occurs = [&](const QString& keyword) {
        const auto isIn = [&](const QString& field) { return field.contains(keyword, Qt::CaseInsensitive); };
        return (switches.titlea && isIn(puzzle.title())) ||
               (switches.authora && (isIn(puzzle.authorname()) || isIn(puzzle.sourceName())));
    };
    return switches.anda ? std::ranges::all_of(keywords, occurs) : std::ranges::any_of(keywords, occurs);
}

} // namespace dozu
