#pragma once

#include <QString>

namespace dozu {

/// The events that the backend client raises.
struct BackendEvent {
    /// A refresh ended without new puzzles, or was given up.
    static inline const QString loadedRecent = "loadedRecent";
    /// A download of puzzles ended.
    static inline const QString puzzlesUpdated = "puzzlesUpdated";
    /// Followed by the table's id.
    static inline const QString scoreUpdated = "scoreUpdated";
    /// Some high-score request failed.
    static inline const QString scoreError = "scoreError";
    /// Followed by the puzzle's id.
    static inline const QString commentsUpdated = "commentsUpdatedü";
    static inline const QString authorImageLoaded = "authorImageLoaded";
};

} // namespace dozu
