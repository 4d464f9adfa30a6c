#pragma once

#include "games/dozudazodUruzez/listScreen/elements/GridThumbnail.h"
#include "games/dozudazodUruzez/listScreen/elements/RecordTile.h"

namespace dozu {

/// The tile of a puzzle: its grid with the letters of the saved game. A tap opens its details, or closes them again.
class ListElementBasic2 : public RecordTile {
public:
    explicit ListElementBasic2(DozudazodUruzez& controller);

    void clicked(QPointF) override;

private:
    void layOut(RowUpdate) override;

    std::shared_ptr<GridThumbnail> m_thumbnail;
};

} // namespace dozu
