#pragma once

#include "games/dozudazodUruzez/model/Numbers.h"

#include <QString>

namespace dozu {

/// One square of a saved game. An empty square holds a single space; a null text means none.
struct TableCellState {
    /// The pen letter.
    QString character;
    /// The pencil letter.
    QString tempcharacter;
    /// Revealed by a hint.
    bool isAutoSolved = false;
    bool userSolved = false;
    /// A wrong pen letter stood here at some time.
    bool error = false;
    /// The solution letter; none on a block square. The stored form spells the name this way.
    QString solutioncharachter;
    double number = unset;
};

} // namespace dozu
