#pragma once

#include "games/dozudazodUruzez/listScreen/elements/RecordRow.h"

namespace dozu {

/// The row of a constructor. A tap switches the constructor on or off; one on the info button opens its profile.
class ListElementBasicProviders : public RecordRow {
public:
    explicit ListElementBasicProviders(DozudazodUruzez& controller);

    void clicked(QPointF point) override;

private:
    void layOut(RowUpdate) override;
    Strips makeStrips() const;
    void openProfile();
    void toggleActive();
};

} // namespace dozu
