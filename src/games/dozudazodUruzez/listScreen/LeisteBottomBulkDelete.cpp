/*
 * Offers two ways to delete puzzles: the marked ones through one button, or a whole group through
 * a menu of rules. The puzzle handler keeps the marks and does the deleting. The delete button
 * shows how many are marked, but the count is read only in refresh(), which also gives that button
 * its first label.
 */
#include "games/dozudazodUruzez/listScreen/LeisteBottomBulkDelete.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

constexpr QRgb armedColor = 0xFB4015;
constexpr QRgb idleColor = 0x494949;

const QString& text(int item)
{
    return TextHandler::text("delete", item);
}

} // namespace

LeisteBottomBulkDelete::LeisteBottomBulkDelete(DozudazodUruzez& controller, ListScreen1& screen)
    : ListBar(controller, screen)
{
    addButton(m_deleteButton, "deleteMarked", 0, [this] { m_controller.puzzleHandler().deleteMarked(); });
    addButton(m_bulkDeleteButton, "deleteByRule", 0, [this] { showRuleMenu(); });
    label(m_bulkDeleteButton, text(1), palette::white, HAlign::Right);
}

void LeisteBottomBulkDelete::refresh()
{
    const int marked = m_controller.puzzleHandler().deleteNo();
    // With three marked, the label ends in "(3)" and takes the armed colour; at zero it is idle.
    label(m_deleteButton, text(0) + QString(" (%1)").arg(marked), marked != 0 ? armedColor : idleColor, HAlign::Left);
}

void LeisteBottomBulkDelete::showRuleMenu()
{
    using Kind = DeleteRule::Kind;
    // Makes the action for one rule. The inner function copies the kind, because it runs only when
    // the row is chosen, long after this call has returned.
    const auto deleting = [this](Kind kind) { return [this, kind] { m_controller.puzzleHandler().bulkDelete(kind); }; };
    // Five rows delete by their rule as soon as they are chosen; the ratings and tags rows open a
    // dialog instead.
    m_menu.show(text(2),
                {{{text(3)}, deleting(Kind::Completed)},
                 {{text(4)}, deleting(Kind::Started)},
                 {{text(5)}, deleting(Kind::OlderThanAWeek)},
                 {{text(6)}, [this] { m_controller.showDeleteRatingsDialog(); }},
                 {{text(7)}, deleting(Kind::Imported)},
                 {{TextHandler::text("deleteTagsDialog", 2)}, [this] { m_controller.showDeleteTagsDialog(); }},
                 {{text(8)}, deleting(Kind::All)}},
                text(9));
}

} // namespace dozu
