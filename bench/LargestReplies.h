#pragma once

#include <QByteArray>

/// Replies as large as the backend client lets through, and the largest that a real server sends.
namespace dozu::bench {

/// A form body of `size` bytes made of distinct fields that are as short as can be: the most work per byte.
QByteArray tinyFields(qint64 size);

/// 25 puzzles of 21 by 21 squares with clues of 200 characters under the ids from `firstId` on, each with a
/// constructor whose texts are long and with a prize draw: the largest batch that a real server sends.
QByteArray largestRealBatch(double firstId);

/// The ids of `count` English puzzles from `firstId` on.
QByteArray catalogue(double firstId, int count);

/// A year of daily puzzles from 30 constructors, the most that a real catalogue holds.
inline constexpr int largestRealCatalogue = 30 * 365;

} // namespace dozu::bench
