/*
 * Applies the player's changes to the letters of a shared Grid and keeps track of whether the game
 * has ended. Typing and erasing go through writeUndoably(), which records the letters before and
 * after, while apply() writes recorded letters back. Inking, hints and the full solution write to
 * the cells directly and leave no command to undo. The flag m_hasEnded links clearAll(),
 * solveAll() and restore() with checkEnding().
 */
#include "games/dozudazodUruzez/board/rules/LetterEntry.h"

#include <utility>

namespace dozu {

LetterEntry::LetterEntry(Grid& grid)
    : m_grid(grid)
{
}

void LetterEntry::type(QPoint square, QChar letter, Tool tool)
{
    // Starting from both current letters keeps the one that the tool does not touch.
    UndoList::Letters letters = lettersAt(square);
    (tool == Tool::Pen ? letters.pen : letters.pencil) = letter;
    writeUndoably(letters);
}

void LetterEntry::erase(QPoint square)
{
    writeUndoably({square, TableCell::blank, TableCell::blank});
}

void LetterEntry::inkWord(const Word& word)
{
    for (int i = 0; i < word.length(); ++i) {
        // The pencil letter stays in the cell after inking, and a correct pen letter stays too,
        // since setCharacter() refuses to replace it.
        TableCell& cell = m_grid.at(word.square(i));
        // Where any letter counts, no pen letter is wrong.
        if (cell.tempChar() != TableCell::blank || cell.isRed())
            cell.setCharacter(cell.tempChar());
    }
}

void LetterEntry::inkAll()
{
    for (TableCell& cell : m_grid.cells()) {
        if (cell.tempChar() != TableCell::blank)
            cell.setCharacter(cell.tempChar());
    }
}

bool LetterEntry::hint(QPoint square)
{
    TableCell& cell = m_grid.at(square);
    if (cell.isCorrect())
        return false;
    cell.autoSolve();
    return true;
}

void LetterEntry::hintWord(const Word& word)
{
    for (int i = 0; i < word.length(); ++i)
        hint(word.square(i));
}

void LetterEntry::clearAll()
{
    m_undoList.clear();
    for (TableCell& cell : m_grid.cells())
        cell.reset();
    m_hasEnded = false;
}

bool LetterEntry::solveAll()
{
    m_undoList.clear();
    if (!m_grid.puzzle().solutionIncluded)
        return false;
    for (TableCell& cell : m_grid.cells())
        cell.setCharacter(cell.solutionCharacter().value_or(TableCell::blank));
    m_hasEnded = true;
    return true;
}

void LetterEntry::restore(const PuzzleState& state)
{
    m_grid.restore(state);
    m_hasEnded = m_grid.isComplete();
}

bool LetterEntry::checkEnding()
{
    // The exchange runs only on a complete grid, so an unfinished one leaves the flag alone. The
    // first check of a completed grid gives true, and further ones give false until clearAll() or
    // restore() sets the flag anew.
    return m_grid.isComplete() && !std::exchange(m_hasEnded, true);
}

UndoList::Letters LetterEntry::lettersAt(QPoint square) const
{
    const TableCell& cell = m_grid.at(square);
    return {square, cell.character(), cell.tempChar()};
}

std::optional<QPoint> LetterEntry::apply(const std::optional<UndoList::Letters>& letters)
{
    if (!letters)
        return {};
    write(*letters);
    return letters->square;
}

void LetterEntry::write(const UndoList::Letters& letters)
{
    TableCell& cell = m_grid.at(letters.square);
    cell.setCharacter(letters.pen);
    cell.setTempChar(letters.pencil);
}

void LetterEntry::writeUndoably(const UndoList::Letters& letters)
{
    // The letters are read again after writing because the cell may change or refuse them: a plain
    // "E" typed where the solution is "É" is recorded as "É".
    const UndoList::Letters before = lettersAt(letters.square);
    write(letters);
    m_undoList.record(before, lettersAt(letters.square));
}

} // namespace dozu
