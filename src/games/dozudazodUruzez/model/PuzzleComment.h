#pragma once

#include <QString>

namespace dozu {

/// A player's comment on a puzzle.
struct PuzzleComment {
    /// The writer's name behind the comment's number, such as "1. Ada".
    QString name;
    QString text;
    /// In milliseconds since the epoch.
    double time = 0;
    QString location;
    /// The constructor's reply.
    QString answer;

    bool operator==(const PuzzleComment&) const = default;
};

} // namespace dozu
