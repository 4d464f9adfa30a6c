#pragma once

#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/board/rules/UndoList.h"

namespace dozu {

/// Every change that the player makes to the grid's letters, and the one moment at which they end the game.
class LetterInput {
public:
    enum class Tool { Pen, Pencil };

    explicit LetterInput(Grid& grid);

    // These can be undone.

    void type(QPoint square, QChar letter, Tool tool);
    void erase(QPoint square);

    /// Give the square that was written to, if there was a command.
    std::optional<QPoint> undo() { return apply(m_undoList.undo()); }
    std::optional<QPoint> redo() { return apply(m_undoList.redo()); }
    const UndoList& undoList() const { return m_undoList; }

    // These cannot.

    /// Makes the word's pencil letters its pen letters; where there is none, a wrong pen letter goes.
    void inkWord(const Word& word);
    /// Makes every pencil letter a pen letter.
    void inkAll();
    /// False for a square that is correct already.
    bool hint(QPoint square);
    void hintWord(const Word& word);

    /// Starts the game anew.
    void clearAll();
    /// Fills in the solution, which ends the game without a result. False when the puzzle carries none.
    bool solveAll();
    /// A game that was saved complete has ended already.
    void restore(const PuzzleState& state);

    /// True the first time it finds that the player has completed the grid.
    bool checkEnding();

private:
    UndoList::Letters lettersAt(QPoint square) const;
    std::optional<QPoint> apply(const std::optional<UndoList::Letters>& letters);
    void write(const UndoList::Letters& letters);
    void writeUndoably(const UndoList::Letters& letters);

    Grid& m_grid;
    UndoList m_undoList;
    bool m_hasEnded = false;
};

} // namespace dozu
