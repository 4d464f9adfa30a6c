/*
 * Shows a menu whose rows are tied to their actions by number. The controller gets m_dispatcher
 * along with the rows, and the event "dropin-0" runs the action of the first choice.
 */
#include "games/dozudazodUruzez/listScreen/ActionMenu.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"

namespace dozu {

void ActionMenu::show(const std::optional<QString>& title, const std::vector<Choice>& choices,
                      const QString& cancelText)
{
    // The event names repeat from menu to menu, so the old listeners must go first, or a row would
    // also run an earlier menu's action.
    m_actions.clear();
    std::vector<DropinRow> rows;
    for (const Choice& choice : choices) {
        m_actions += m_dispatcher.listen("dropin-" + QString::number(rows.size()), choice.action);
        rows.push_back(choice.row);
    }
    if (title)
        m_controller.showDropInMenu(m_dispatcher, {cancelText}, rows, DropinRow::title(*title));
    else
        m_controller.showDropInMenu(m_dispatcher, {cancelText}, rows);
}

} // namespace dozu
