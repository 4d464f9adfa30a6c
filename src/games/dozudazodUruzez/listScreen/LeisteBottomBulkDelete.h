#pragma once

#include "games/dozudazodUruzez/listScreen/ListBar.h"

namespace dozu {

/// The bottom bar while puzzles are being marked: it deletes the marked ones, or those that a rule picks.
class LeisteBottomBulkDelete : public ListBar {
public:
    LeisteBottomBulkDelete(DozudazodUruzez& controller, ListScreen1& screen);

    void refresh() override;

private:
    void showRuleMenu();

    ABasicButton m_deleteButton;
    ABasicButton m_bulkDeleteButton;
};

} // namespace dozu
