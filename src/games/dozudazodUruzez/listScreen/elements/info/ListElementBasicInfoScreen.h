#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"

namespace dozu {

class DetailsBlock;
class DozudazodUruzez;

/// A row of the puzzle details: the block for its item's type. It takes no touches.
class ListElementBasicInfoScreen : public ListElementUpper {
public:
    explicit ListElementBasicInfoScreen(DozudazodUruzez& controller);

    /// The block's present height; a high-score table changes its own.
    double height() const override;

private:
    void layOut(RowUpdate casee) override;
    std::shared_ptr<DetailsBlock> makeBlock() const;

    DozudazodUruzez& m_controller;
    ABasicInfoObject::Type m_type = ABasicInfoObject::Type::Basic;
    std::shared_ptr<DetailsBlock> m_block;
};

} // namespace dozu
