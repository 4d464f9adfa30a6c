/*
 * Builds the cells of a crossword from its puzzle document, answers questions about their letters,
 * and converts them to and from saved states. The constructor creates the cells row by row, then
 * lays each word over its squares, so a crossing square is visited twice. snapshot() and letters()
 * keep that row order, while restore() looks each square up by its position.
 */
#include "games/dozudazodUruzez/board/rules/Grid.h"

#include "games/dozudazodUruzez/model/PuzzleState.h"

#include <QRect>

#include <algorithm>

namespace dozu {

namespace {

QChar letterOf(const QString& saved)
{
    // The first character is read only from a string that has one; an empty one stands for a blank
    // square.
    return saved.isEmpty() ? TableCell::blank : saved.front();
}

TableCellState stateOf(const TableCell& cell)
{
    const auto solution = cell.solutionCharacter();
    return {.character = cell.character(),
            .tempcharacter = cell.tempChar(),
            .isAutoSolved = cell.isAutoSolved(),
            .userSolved = cell.userSolved(),
            .error = cell.isError(),
            .solutioncharachter = solution ? QString(*solution) : QString()};
}

void restoreCell(TableCell& cell, const TableCellState& saved)
{
    // A square solved by hint alone gets its letter from autoSolve(). One marked as solved both
    // ways has its letter written first.
    if (!saved.isAutoSolved || saved.userSolved)
        cell.setCharacter(letterOf(saved.character));
    if (saved.isAutoSolved)
        cell.autoSolve();
    // Written last, so the saved pencil letter and error mark stand whatever the calls above did
    // to them.
    cell.setTempChar(letterOf(saved.tempcharacter));
    cell.setError(saved.error);
}

} // namespace

Grid::Grid(PuzzleDocument puzzle)
    : m_puzzle(std::move(puzzle))
{
    // All cells must exist before place() reaches for them through at().
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x)
            m_cells.emplace_back(QPoint(x, y));
    }
    for (const bool across : {true, false}) {
        for (const auto& word : words(across))
            place(*word);
    }
}

void Grid::place(const Word& word)
{
    for (int i = 0; i < word.length(); ++i) {
        const QPoint square = word.square(i);
        // Without a letter the square takes anyLetter: for a length of 5 and a text of 4
        // characters, that is the fifth square.
        const bool hasLetter = m_puzzle.solutionIncluded && i < word.text().size();
        TableCell& cell = at(square);
        cell.setSolutionCharacter(hasLetter ? word.text()[i] : TableCell::anyLetter, m_puzzle.solutionIncluded);
        cell.setNytcircleStat(m_puzzle.checknytcirclesCoord(square.x(), square.y()));
        cell.addWord(word);
        if (i == 0)
            cell.setNum(word.no());
    }
}

bool Grid::contains(QPoint square) const
{
    return QRect(0, 0, width(), height()).contains(square);
}

bool Grid::isFinished(const Word& word) const
{
    QString spelled;
    // Empty squares add their character too, so a gap can't close up and make a shorter spelling
    // match.
    for (int i = 0; i < word.length(); ++i)
        spelled += at(word.square(i)).character();
    return spelled == word.text();
}

bool Grid::isComplete() const
{
    return std::ranges::all_of(m_cells, [](const TableCell& cell) { return cell.isBlack() || cell.isSolved(); });
}

LetterStatistics Grid::letterStatistics() const
{
    LetterStatistics statistics;
    for (const TableCell& cell : m_cells) {
        if (cell.isBlack())
            continue;
        // Hints count even on a square marked as an error, which is otherwise left out. Of 10
        // white squares with 2 errors and 6 others solved by the user, counted is 8 and found 6.
        statistics.hinted += cell.isAutoSolved() ? 1 : 0;
        if (!cell.isError()) {
            ++statistics.counted;
            statistics.found += cell.userSolved() ? 1 : 0;
        }
    }
    return statistics;
}

int Grid::faultsStatistics() const
{
    return static_cast<int>(
        std::ranges::count_if(m_cells, [](const TableCell& cell) { return !cell.isBlack() && cell.isError(); }));
}

QString Grid::letters() const
{
    QString letters;
    for (const TableCell& cell : m_cells)
        letters += cell.character();
    return letters;
}

BoardSnapshot Grid::snapshot() const
{
    BoardSnapshot board{.width = width(), .squares = {}};
    for (const TableCell& cell : m_cells)
        board.squares.push_back({.state = stateOf(cell), .isBlock = cell.isBlack(), .isSolved = cell.isSolved()});
    return board;
}

void Grid::restore(const PuzzleState& state)
{
    for (TableCell& cell : m_cells) {
        // The row comes before the column here. A square with no saved state keeps what it has.
        if (const TableCellState* saved = state.getElement(cell.pos().y(), cell.pos().x()))
            restoreCell(cell, *saved);
    }
}

} // namespace dozu
