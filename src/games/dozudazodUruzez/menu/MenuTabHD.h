#pragma once

#include "games/dozudazodUruzez/menu/SideTab.h"

namespace dozu {

/// The side tab at the right edge of a tablet's portrait screen. It starts closed, and holds the short lists while the
/// keyboard is shown, else the tall ones.
class MenuTabHD : public SideTab {
public:
    explicit MenuTabHD(DozudazodUruzez& sp);

    void addMenu() override;
    /// Swaps the lists if the portrait keyboard has come or gone.
    void checkKeyboard();

private:
    void setBorder(bool open) override;
    /// Null outside a game.
    MenuWrapper* suitableLists() const;
    void holdOnly(MenuWrapper& lists);
};

} // namespace dozu
