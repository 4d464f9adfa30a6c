#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace dozu {

struct ScoreRow {
    QString name;
    double score = 0;
    double faults = 0;
    double seconds = 0;
    double timestamp = 0; ///< When the entry was made, in milliseconds since the epoch.

    bool operator==(const ScoreRow&) const = default;
};

struct HighScoreTable {
    std::vector<ScoreRow> rows;     ///< Best first.
    std::optional<ScoreRow> ownRow; ///< None when the user has no entry.
    int position = -1;              ///< The user's place counted from 0, which may lie beyond `rows`; else -1.
};

} // namespace dozu
