#pragma once

#include "games/dozudazodUruzez/buttons/BackWrapper.h"
#include "games/dozudazodUruzez/listScreen/SortingBar.h"
#include "games/dozudazodUruzez/listScreen/buttons/TopBarButtons.h"
#include "games/dozudazodUruzez/store/ProviderSorting.h"

namespace dozu {

/// The top bar of the constructor list: it leads back, orders the constructors and switches them on and off.
class LeisteTopProviders : public SortingBar {
public:
    LeisteTopProviders(DozudazodUruzez& controller, ListScreen1& screen);

private:
    GroupedList& list() const override;
    int sortingType() const override;
    void sortBy(int sortingType) override;
    void resort() override;

    void showActivationMenu();
    void activate(ActivationPreset preset);

    BackWrapper m_back;
    SelectWrapper m_select;
};

} // namespace dozu
