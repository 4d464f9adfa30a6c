#pragma once

#include <QByteArray>

#include <utility>

/// Replies as large as the backend client lets through, and replies modelled on the largest that we expect.
namespace dozu::bench {

/// A form body of `size` bytes made of distinct fields that are as short as can be: the most work per byte.
QByteArray tinyFields(qint64 size);

/// 25 puzzles of 21 by 21 squares with clues of 200 characters under the ids from `firstId` on, each with a
/// constructor whose texts are long and with a prize draw: a batch modelled on the largest that we expect.
QByteArray batchOfLargePuzzles(double firstId);

/// Puzzles of two squares with empty texts under the ids from `firstId` on, as many as fit in `size` bytes: the most
/// puzzles a batch can bring. Gives their count too.
std::pair<QByteArray, int> batchOfSmallPuzzles(double firstId, qint64 size);

/// The ids of `count` English puzzles from `firstId` on.
QByteArray catalogue(double firstId, int count);

/// The ids of as many English puzzles from `firstId` on as fit in `size` bytes.
QByteArray catalogueOfSize(double firstId, qint64 size);

/// A year of daily puzzles from 30 constructors: a catalogue modelled on the longest that we expect.
inline constexpr int yearOfThirtyConstructors = 30 * 365;

} // namespace dozu::bench
