#pragma once

#include "games/dozudazodUruzez/model/TableCellState.h"

#include <QByteArray>

#include <vector>

namespace dozu {

/// The board at one moment.
struct BoardSnapshot {
    struct Square {
        TableCellState state;
        bool isBlock = false;
        /// Hinted, or holding its correct letter, or any letter when the solution is not included.
        bool isSolved = false;
    };

    int width = 0;
    /// Row by row, block squares included.
    std::vector<Square> squares;
};

/// The saved game of one puzzle.
struct PuzzleState {
    /// The percentage of a game whose white squares are all solved; no other game reaches it.
    static constexpr double finished = 100;

    /// Row by row, block squares included.
    std::vector<TableCellState> grid;
    int width = 0;
    /// A whole number.
    double finishedPercent = 0;

    static PuzzleState createNew(const BoardSnapshot& board);

    int height() const { return width > 0 ? static_cast<int>(grid.size()) / width : 0; }
    /// Null outside the grid.
    const TableCellState* getElement(int row, int column) const;

    /// The stored form, in AMF 3. `decode` throws `DecodeError` unless the bytes hold a rectangular saved game.
    QByteArray encode() const;
    static PuzzleState decode(const QByteArray& bytes);
};

} // namespace dozu
