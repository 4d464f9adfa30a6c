#pragma once

#include <QChar>

/// What the busy app writes, so that a reader can tell a whole save from a torn one.
namespace dozu::busy {

inline constexpr double gamePuzzleId = 9001;
inline constexpr int gameSide = 9;

/// The save whose play time is `seconds` has this letter in every square.
inline QChar letterOf(int seconds)
{
    return QChar(u'A' + seconds % 25);
}

} // namespace dozu::busy
