/*
 * Turns the shared keyword form into a bulk deletion by keywords, and reports its end to the
 * controller.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/DeleteTagsDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"

namespace dozu {

DeleteTagsDialog::DeleteTagsDialog(DozudazodUruzez& controller)
    : KeywordDialog(controller, "deleteTagsDialog", TextHandler::text("deleteDialog1", 2))
{
}

void DeleteTagsDialog::okay()
{
    // Hiding starts a fade and leaves the content in place, so the keywords and the check boxes
    // can still be read below. With no keywords the dialog closes all the same.
    hide();
    if (const QStringList tags = keywords(); !tags.isEmpty())
        m_controller.puzzleHandler().bulkDelete(DeleteRule::Kind::Keywords, DeleteRule::defaultThreshold, tags,
                                                switches());
}

void DeleteTagsDialog::cancel()
{
    m_controller.listview()->refresh();
    hide();
}

void DeleteTagsDialog::done()
{
    m_controller.doneDeleteTagsDialog();
}

} // namespace dozu
