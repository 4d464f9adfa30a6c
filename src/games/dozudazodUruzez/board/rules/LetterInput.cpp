/*
 * Carries the player's input to the cells of a Grid that it refers to but does not own. Undoable
 * changes take the path lettersAt(), write(), record(), and undo() and redo() bring the stored
 * letters back through apply(). The other changes bypass the undo list. Callers ask checkEnding()
 * whether the grid has just been completed; m_hasEnded holds the answer back once it has been
 * given or the game ended otherwise.
 */
#include "games/dozudazodUruzez/board/rules/LetterInput.h"

#include <utility>

namespace dozu {

LetterInput::LetterInput(Grid& grid)
    : m_grid(grid)
{
}

void LetterInput::type(QPoint square, QChar letter, Tool tool)
{
    UndoList::Letters letters = lettersAt(square);
    (tool == Tool::Pen ? letters.pen : letters.pencil) = letter;
    writeUndoably(letters);
}

void LetterInput::erase(QPoint square)
{
    // setCharacter() refuses to blank a correct pen letter, so erasing such a square can remove
    // only its pencil letter.
    writeUndoably({square, TableCell::blank, TableCell::blank});
}

void LetterInput::inkWord(const Word& word)
{
    for (int i = 0; i < word.length(); ++i) {
        TableCell& cell = m_grid.at(word.square(i));
        // Where any letter counts, no pen letter is wrong.
        if (cell.tempChar() != TableCell::blank || cell.isRed())
            cell.setCharacter(cell.tempChar());
    }
}

void LetterInput::inkAll()
{
    for (TableCell& cell : m_grid.cells()) {
        // Unlike in inkWord(), a wrong pen letter without a pencil letter beside it stays.
        if (cell.tempChar() != TableCell::blank)
            cell.setCharacter(cell.tempChar());
    }
}

bool LetterInput::hint(QPoint square)
{
    TableCell& cell = m_grid.at(square);
    if (cell.isCorrect())
        return false;
    cell.autoSolve();
    return true;
}

void LetterInput::hintWord(const Word& word)
{
    for (int i = 0; i < word.length(); ++i)
        hint(word.square(i));
}

void LetterInput::clearAll()
{
    // Commands of the former game would otherwise write its letters into the emptied grid.
    m_undoList.clear();
    for (TableCell& cell : m_grid.cells())
        cell.reset();
    m_hasEnded = false;
}

bool LetterInput::solveAll()
{
    m_undoList.clear();
    if (!m_grid.puzzle().solutionIncluded)
        return false;
    // The blank only fills in for the absent solution of a black square, where setCharacter()
    // ignores it.
    for (TableCell& cell : m_grid.cells())
        cell.setCharacter(cell.solutionCharacter().value_or(TableCell::blank));
    // Keeps checkEnding() from reporting the filled grid as the player's own success.
    m_hasEnded = true;
    return true;
}

void LetterInput::restore(const PuzzleState& state)
{
    m_grid.restore(state);
    // Must follow the grid's restore, as isComplete() has to see the loaded letters.
    m_hasEnded = m_grid.isComplete();
}

bool LetterInput::checkEnding()
{
    return m_grid.isComplete() && !std::exchange(m_hasEnded, true);
}

UndoList::Letters LetterInput::lettersAt(QPoint square) const
{
    const TableCell& cell = m_grid.at(square);
    return {square, cell.character(), cell.tempChar()};
}

std::optional<QPoint> LetterInput::apply(const std::optional<UndoList::Letters>& letters)
{
    if (!letters)
        return {};
    // Uses write() and not writeUndoably(), since recording an undo would drop the commands that
    // redo still needs.
    write(*letters);
    return letters->square;
}

void LetterInput::write(const UndoList::Letters& letters)
{
    TableCell& cell = m_grid.at(letters.square);
    cell.setCharacter(letters.pen);
    cell.setTempChar(letters.pencil);
}

void LetterInput::writeUndoably(const UndoList::Letters& letters)
{
    const UndoList::Letters before = lettersAt(letters.square);
    write(letters);
    m_undoList.record(before, lettersAt(letters.square));
}

} // namespace dozu
