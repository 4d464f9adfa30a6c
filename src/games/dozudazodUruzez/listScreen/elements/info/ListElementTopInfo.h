#pragma once

#include "games/dozudazodUruzez/listScreen/elements/info/DetailsBlock.h"

namespace dozu {

class DozudazodUruzez;
class ListElementInfoComponent2;
class ListElementInfoComponent3;

namespace info {

/// The basic information about a puzzle: titled lines, the grid preview and, unless it was imported, its ratings.
class ListElementTopInfo : public DetailsBlock {
public:
    explicit ListElementTopInfo(DozudazodUruzez& controller);

    /// Lays out again after the puzzle was played, reset or refreshed by the backend.
    void setmeup(double width, const ABasicInfoObject& item) override;

private:
    void layOut(const std::shared_ptr<APuzzleObject>& puzzle);

    std::shared_ptr<ListElementInfoComponent2> m_preview;
    std::shared_ptr<ListElementInfoComponent3> m_ratings;
    std::shared_ptr<APuzzleObject> m_puzzle;
    double m_downloadDate = 0;
    double m_lastPlayDate = 0;
};

} // namespace info
} // namespace dozu
