/*
 * Keeps the changes in one vector: entries below m_applied can be undone, those from it onwards
 * redone.
 */
#include "games/dozudazodUruzez/board/rules/UndoList.h"

namespace dozu {

void UndoList::record(const Letters& before, const Letters& after)
{
    // With 5 commands of which 2 are undone, m_applied is 3: entries 3 and 4 go, and the new one
    // lands at index 3.
    m_commands.resize(m_applied++);
    m_commands.push_back({before, after});
}

void UndoList::clear()
{
    m_commands.clear();
    m_applied = 0;
}

std::optional<UndoList::Letters> UndoList::undo()
{
    if (!canUndo())
        return {};
    return m_commands[--m_applied].before;
}

std::optional<UndoList::Letters> UndoList::redo()
{
    if (!canRedo())
        return {};
    return m_commands[m_applied++].after;
}

} // namespace dozu
