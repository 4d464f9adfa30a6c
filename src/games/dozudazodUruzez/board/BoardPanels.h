#pragma once

#include "games/dozudazodUruzez/board/Viewport.h"
#include "games/dozudazodUruzez/board/rules/Cursor.h"
#include "games/dozudazodUruzez/board/rules/LetterInput.h"

namespace dozu {

class DozudazodUruzez;
class StopWatchWrapper;

/// All that the board tells, and asks of, the panels around it: the clue lists, the clue overview, the tool bars with
/// their input box and solution-key strip, and the keyboards.
class BoardPanels {
public:
    BoardPanels(DozudazodUruzez& controller, const Grid& grid, const Cursor& cursor);

    /// The free area of the present orientation.
    Viewport::Room room() const;
    LetterInput::Tool tool(bool portrait) const;
    StopWatchWrapper& timer() const;

    /// Shows the cursor's clues in the clue lists, in the clue bars, and in the clue overview.
    void markClueLists() const;
    void markClueBars() const;
    void markOverview() const;
    void unmarkOverview() const;

    void mirror(const TableCell& cell) const;
    /// Strikes the word through if it is finished.
    void checkWordy(const Word& word) const;

    void feedInputBox() const;
    void initSolutionKey() const;
    void feedSolutionKey() const;

    void showUndoState(const UndoList& list) const;
    void showKeyboards() const;
    void hideKeyboards() const;

private:
    bool isKeyboardUp() const;

    DozudazodUruzez& m_controller;
    const Grid& m_grid;
    const Cursor& m_cursor;
};

} // namespace dozu
