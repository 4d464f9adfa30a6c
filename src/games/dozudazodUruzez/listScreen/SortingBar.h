#pragma once

#include "games/dozudazodUruzez/buttons/NextWrapper.h"
#include "games/dozudazodUruzez/buttons/PrevWrapper.h"
#include "games/dozudazodUruzez/listScreen/ListBar.h"
#include "games/dozudazodUruzez/listScreen/buttons/ABasicButtonWithPres.h"
#include "games/dozudazodUruzez/listScreen/buttons/DropdownButton.h"
#include "games/dozudazodUruzez/store/GroupedList.h"

namespace dozu {

/// A top bar that orders a list: a dropdown of sortings, the two directions and, on tablets, buttons that step through
/// the sortings. It leaves room for one button at either end.
class SortingBar : public ListBar {
public:
    void refresh() override;

protected:
    /// The texts of the sortings, in the order of their numbers.
    struct Texts {
        QString menuTitle;
        QString cancel;
        QStringList menuRows;
        QStringList labels;
    };

    SortingBar(DozudazodUruzez& controller, ListScreen1& screen, Texts texts);

    static double rightEnd();

    virtual GroupedList& list() const = 0;
    virtual int sortingType() const = 0;
    /// The user has chosen a sorting, which may be the present one.
    virtual void sortBy(int sortingType) = 0;
    virtual void resort() = 0;

private:
    void addSteppers(double x);
    void showSortingMenu();
    void choose(int sortingType);
    void setDirection(SortDirection direction);

    Texts m_texts;
    DropdownButton m_dropdown;
    SortingButton m_sortingButtonASC;
    SortingButton m_sortingButtonDESC;
    PrevWrapper m_previous;
    NextWrapper m_next;
};

} // namespace dozu
