#pragma once

#include "games/dozudazodUruzez/listScreen/elements/PooledListElement.h"

namespace dozu {

/// A slot of the constructor list or, with `isIpad`, of the tablet's column of constructor tiles.
class ListElementProviders : public PooledListElement {
public:
    explicit ListElementProviders(DozudazodUruzez& controller, bool isIpad = false);

    ListElementPtr makeHeaderSlot() const override;
    ListItem itemAt(int no) const override;
    /// True for the selected constructor.
    bool isLastPlayed(int no) const override;

private:
    Recipe contentRecipe(const ListItem& item, int no) const override;
    double contentHeight(const ListItem& item, int no) override;

    bool m_isIpad;
};

} // namespace dozu
