#pragma once

#include "games/dozudazodUruzez/listScreen/elements/Block.h"

namespace dozu {

class APuzzleObject;
class DozudazodUruzez;
class GridThumbnail;

/// The grid preview: the middle square of a puzzle's grid, with the letters of its saved game.
class ListElementInfoComponent2 : public Block {
public:
    explicit ListElementInfoComponent2(DozudazodUruzez& controller);

    void setmeup(double width, const std::shared_ptr<APuzzleObject>& puzzle);

private:
    DozudazodUruzez& m_controller;
    std::shared_ptr<GridThumbnail> m_thumbnail;
};

} // namespace dozu
