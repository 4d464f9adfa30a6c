#pragma once

#include "games/dozudazodUruzez/listScreen/elements/RecordView.h"

namespace dozu {

/// A tile of the tablet's side column: a square picture, with the mark as a coloured panel behind it.
class RecordTile : public RecordView {
public:
    static constexpr double tileHeight = 237;

    double height() const override { return tileHeight; }

protected:
    using RecordView::RecordView;

    double pictureSide() const;
    void layOutAround(const DisplayObjectPtr& picture);
};

} // namespace dozu
