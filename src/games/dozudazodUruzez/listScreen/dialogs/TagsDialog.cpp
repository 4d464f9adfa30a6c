/*
 * Applies the keyword choice to the puzzle list or takes the list back to its former sorting.
 * okay() puts the keywords and their switches in place before it has the list resorted; cancel()
 * leaves both untouched, restores the old sorting type and refreshes.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/TagsDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/LeisteTopPrincipal.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/store/Stores.h"

namespace dozu {

TagsDialog::TagsDialog(DozudazodUruzez& controller)
    : KeywordDialog(controller, "tagsDialog", TextHandler::text("button", 0))
{
}

void TagsDialog::okay()
{
    m_controller.puzzleHandler().setTags(keywords());
    m_controller.stores().keywordSwitches() = switches();
    hide();
    m_controller.listview()->resort();
}

void TagsDialog::cancel()
{
    m_controller.puzzleHandler().setSortingType(LeisteTopPrincipal::oldSorting);
    m_controller.listview()->refresh();
    hide();
}

void TagsDialog::done()
{
    m_controller.doneTagsDialog();
}

} // namespace dozu
