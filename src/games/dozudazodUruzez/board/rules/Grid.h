#pragma once

#include "games/dozudazodUruzez/board/rules/LetterStatistics.h"
#include "games/dozudazodUruzez/board/rules/TableCell.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"

#include <span>

namespace dozu {

struct BoardSnapshot;
struct PuzzleState;

/// The squares of one puzzle, and what can be said of them as a whole.
class Grid {
public:
    /// The puzzle's words are sorted by clue number.
    explicit Grid(PuzzleDocument puzzle);

    const PuzzleDocument& puzzle() const { return m_puzzle; }
    int width() const { return m_puzzle.puzzleWidth; }
    int height() const { return m_puzzle.puzzleHeight; }
    const WordList& words(bool across) const { return across ? m_puzzle.wordsAcross : m_puzzle.wordsDown; }

    bool contains(QPoint square) const;
    /// The square lies inside the grid.
    TableCell& at(QPoint square) { return m_cells[indexOf(square)]; }
    const TableCell& at(QPoint square) const { return m_cells[indexOf(square)]; }

    /// All squares in reading order, and those that follow one square.
    std::span<TableCell> cells() { return m_cells; }
    std::span<const TableCell> cells() const { return m_cells; }
    std::span<const TableCell> cellsAfter(QPoint square) const { return cells().subspan(indexOf(square) + 1); }

    /// Whether the pen letters spell the word's answer.
    bool isFinished(const Word& word) const;
    /// Whether every white square is solved.
    bool isComplete() const;

    LetterStatistics letterStatistics() const;
    /// The number of squares that ever held a wrong letter.
    int faultsStatistics() const;
    /// The pen letters in reading order.
    QString letters() const;

    BoardSnapshot snapshot() const;
    /// Writes a saved game into untouched squares. Whatever does not fit the grid is left out.
    void restore(const PuzzleState& state);

private:
    std::size_t indexOf(QPoint square) const { return static_cast<std::size_t>(square.y()) * width() + square.x(); }
    void place(const Word& word);

    PuzzleDocument m_puzzle;
    std::vector<TableCell> m_cells;
};

} // namespace dozu
