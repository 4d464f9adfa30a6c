/*
 * Decides whether a puzzle falls under a deletion rule, with one test for each kind of rule; the
 * tests for Imported and Keywords do not consult hasNoBookmark.
 */
#include "games/dozudazodUruzez/store/DeleteRule.h"

#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "platform/time/Clock.h"

namespace dozu {

bool DeleteRule::takes(const APuzzleObject& puzzle) const
{
    // In milliseconds, the unit that publishDate and Clock::now must share.
    constexpr double week = 7 * 24 * 60 * 60 * 1000;
    const bool hasNoBookmark = puzzle.lastBookmarked() == 0;

    switch (typ) {
    case Kind::Completed:
        return hasNoBookmark && puzzle.isFinished();
    case Kind::Started:
        return hasNoBookmark && puzzle.lastPlayDate() > 0;
    case Kind::OlderThanAWeek:
        return hasNoBookmark && puzzle.publishDate() < Clock::now() - week;
    case Kind::BadlyRated:
        return hasNoBookmark && puzzle.isRated() && puzzle.meanRating() < thresh;
    case Kind::Imported:
        return puzzle.imported();
    case Kind::All:
        return hasNoBookmark;
    case Kind::Keywords: {
        // Empty keywords are dropped from a copy, so a rule that holds nothing else takes no
        // puzzle.
        QStringList keywords = atags;
        keywords.removeAll(QString());
        return !keywords.isEmpty() && matchesKeywords(puzzle, keywords, switches);
    }
    }
    return false;
}

} // namespace dozu
