#pragma once

#include <QByteArray>

/// Replies that fill their size with small but valid entries: the most records per byte for the app to take in.
namespace dozu::sample {

/// English constructors "Constructor <id>" under the ids from 1 on.
QByteArray constructorList(qint64 size);

/// Comments "Comment <n>" by "Ada" on the puzzle, numbered from 1.
QByteArray commentList(double puzzleId, qint64 size);

/// `count` comments on the puzzle whose name, text, location and answer are words that fill the size between them.
QByteArray longCommentList(double puzzleId, qint64 size, int count);

} // namespace dozu::sample
