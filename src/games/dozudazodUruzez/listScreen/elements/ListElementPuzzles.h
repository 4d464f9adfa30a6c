#pragma once

#include "games/dozudazodUruzez/listScreen/elements/PooledListElement.h"

namespace dozu {

/// A slot of the puzzle list or, with `isIpad`, of the tablet's column of puzzle tiles. A puzzle's row in the list
/// can be swiped to the left, to bookmark or delete it.
class ListElementPuzzles : public PooledListElement {
public:
    explicit ListElementPuzzles(DozudazodUruzez& controller, bool isIpad = false);

    /// Closes the swiped row without animation.
    static void reinit();

    ListElementPtr makeHeaderSlot() const override;
    ListItem itemAt(int no) const override;
    bool iSecondSelect(int no) const override;
    bool isLastPlayed(int no) const override;
    void afterReinit() override { reinit(); }

private:
    Recipe contentRecipe(const ListItem& item, int no) const override;
    double contentHeight(const ListItem& item, int no) override;

    bool m_isIpad;
};

} // namespace dozu
