#pragma once

#include "games/dozudazodUruzez/listScreen/ListBar.h"
#include "games/dozudazodUruzez/listScreen/buttons/BottomBarButtons.h"

namespace dozu {

/// The bottom bar's part for a puzzle's details: it resets, plays, reports and deletes that puzzle.
class DetailsBar : public ListBar {
public:
    DetailsBar(DozudazodUruzez& controller, ListScreen1& screen);

private:
    void chooseDetailOptions();
    void play();
    void deletePuzzle();
    void reloadPuzzle();

    ReloadButton m_reloadButton;
    ABasicButton m_optionsButton;
};

} // namespace dozu
