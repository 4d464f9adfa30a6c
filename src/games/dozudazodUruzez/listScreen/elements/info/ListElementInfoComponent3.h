#pragma once

#include "games/dozudazodUruzez/listScreen/elements/Block.h"

#include <array>

namespace dozu {

class APuzzleObject;

/// The rating distribution: a bar chart of how many players gave a puzzle one to five stars.
class ListElementInfoComponent3 : public Block {
public:
    /// How many players gave one star, two stars and so on.
    using StarCounts = std::array<int, 5>;

    /// The label of a number of ratings: 1500 reads "1.5k".
    static QString achsenY(double count);

    /// Draws the chart again only for other counts.
    void setmeup(double width, const APuzzleObject& puzzle);

private:
    std::optional<StarCounts> m_oldStars;
};

} // namespace dozu
