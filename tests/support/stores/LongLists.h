#pragma once

#include <QByteArray>

/// Replies that fill their size with small but valid entries: the most records per byte for the app to take in.
namespace dozu::sample {

/// English constructors "Constructor <id>" under the ids from 1 on.
QByteArray constructorList(qint64 size);

/// Comments "Comment <n>" by "Ada" on the puzzle, numbered from 1.
QByteArray commentList(double puzzleId, qint64 size);

} // namespace dozu::sample
