/*
 * Computes the score from the squared share of found letters, divided by a weight that grows with
 * time.
 */
#include "games/dozudazodUruzez/board/rules/Score.h"

#include <cmath>

namespace dozu {

double score(const LetterStatistics& letters, int seconds)
{
    constexpr double points = 651111111;
    constexpr double consolation = 0.1;
    constexpr double steepness = 1.22;
    constexpr double weightPerSecond = 0.2;
    constexpr double baseWeight = 330;

    if (letters.counted == 0)
        return 0;
    // With none of 10 letters found, the share is 0.1 / 100 = 0.001 and not zero.
    const double share = (consolation + std::pow(letters.found, 2)) / std::pow(letters.counted, 2);
    // At 600 seconds the divisor is 120 + 330 = 450.
    return std::round(points * std::pow(share, steepness) / (weightPerSecond * seconds + baseWeight));
}

} // namespace dozu
