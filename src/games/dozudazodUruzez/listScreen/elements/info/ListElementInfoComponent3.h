#pragma once

#include "games/dozudazodUruzez/listScreen/elements/Block.h"

#include <array>

namespace dozu {

class APuzzleObject;

/// The rating distribution: a bar chart of how many players gave a puzzle one to five stars.
class ListElementInfoComponent3 : public Block {
public:
    /// Draws the chart again only for other counts.
    void setmeup(double width, const APuzzleObject& puzzle);

private:
    std::optional<std::array<double, 5>> m_oldStars;
};

} // namespace dozu
