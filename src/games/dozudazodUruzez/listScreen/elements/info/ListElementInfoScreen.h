/*
 * Declares the slot that binds the pooled rows of the list to the items of the puzzle details.
 */
#pragma once

#include "games/dozudazodUruzez/listScreen/elements/PooledListElement.h"

namespace dozu {

/// A slot of the puzzle details.
class ListElementInfoScreen : public PooledListElement {
public:
    explicit ListElementInfoScreen(DozudazodUruzez& controller);

    ListElementPtr makeHeaderSlot() const override;
    ListItem itemAt(int no) const override;

private:
    // The number is not used: the recipe depends on the item alone.
    Recipe contentRecipe(const ListItem& item, int no) const override;
};

} // namespace dozu
