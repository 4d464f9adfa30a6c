#pragma once

#include "games/dozudazodUruzez/listScreen/SortingBar.h"
#include "games/dozudazodUruzez/listScreen/buttons/TopBarButtons.h"
#include "games/dozudazodUruzez/store/PuzzleSorting.h"

namespace dozu {

/// The top bar of the puzzle list: it adds puzzles, orders them and switches the marking for deletion on and off.
class LeisteTopPrincipal : public SortingBar {
public:
    /// The sorting before the last choice, which cancelling the keyword dialog brings back.
    static inline PuzzleSorting oldSorting = PuzzleSorting::Date;

    LeisteTopPrincipal(DozudazodUruzez& controller, ListScreen1& screen);

private:
    GroupedList& list() const override;
    int sortingType() const override;
    void sortBy(int sortingType) override;
    void resort() override;

    void showAddMenu();
    void downloadPastWeeks(int weeks);

    AddWrapper m_add;
    DeleteWrapper m_del;
};

} // namespace dozu
