/*
 * Turns mean ratings into stars, labels and sort ranks, and names into initials, for the grouped
 * lists.
 */
#include "games/dozudazodUruzez/store/Grouping.h"

#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

constexpr int mostStars = 5;

} // namespace

int starsOf(double meanRating)
{
    return clampedInteger(roundHalfUp(meanRating), 0, mostStars);
}

QString ratingLabel(int stars)
{
    enum RatingText { Star, Stars, NotRated };
    if (stars == 0)
        return TextHandler::text("rating", NotRated);
    return QString::number(stars) + ' ' + TextHandler::text("rating", stars == 1 ? Star : Stars);
}

int ratingRank(int stars, SortDirection direction)
{
    // Unrated ranks as 6, so descending order runs from -6 for unrated through -5 to -1.
    const int rank = stars == 0 ? mostStars + 1 : stars;
    return direction == SortDirection::ASC ? rank : -rank;
}

double meanRank(double ratingSum, double noRatings)
{
    constexpr double tenths = 10;
    // A sum of 13 over 3 ratings gives 43 tenths and ranks as -43. Without ratings, 0 / 0 becomes
    // positive infinity and sorts last.
    return -sortable(roundHalfUp(tenths * ratingSum / noRatings));
}

QString initialOf(const QString& name)
{
    const bool isPair = !name.isEmpty() && name.front().isHighSurrogate();
    return name.left(isPair ? 2 : 1).toUpper();
}

} // namespace dozu
