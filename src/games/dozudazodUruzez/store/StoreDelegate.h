#pragma once

#include "games/dozudazodUruzez/model/APuzzleObject.h"

#include <optional>

namespace dozu {

/// What the stores need from the app above them.
class StoreDelegate {
public:
    struct GameInPlay {
        std::shared_ptr<APuzzleObject> puzzle;
        BoardSnapshot board;
        double playedSeconds = 0;
    };

    virtual ~StoreDelegate() = default;

    /// Has the list screen rebuild and show the current store's puzzle list.
    virtual void resortPuzzleList() = 0;
    /// Has the list screen show the puzzle list as it now stands, keeping the scroll position.
    virtual void rebindPuzzleList() = 0;
    /// Has the list screen's bars show the present counts.
    virtual void refreshListBars() = 0;

    /// The puzzle language that the list screen shows.
    virtual QString presentLanguage() const = 0;
    /// Whether the list screen is in its profile mode, and the constructor chosen for that mode.
    virtual bool isProfileMode() const = 0;
    virtual std::shared_ptr<PuzzleProvider> shownProviderProfile() const = 0;

    virtual void startGame(std::shared_ptr<APuzzleObject> puzzle) = 0;
    /// Nothing unless a puzzle is active and its board is completely built and restored.
    virtual std::optional<GameInPlay> gameInPlay() const = 0;

    virtual void showUserDialog() = 0;
    virtual void showStoreRatingsDialog() = 0;
    /// Refreshes what the list screen shows from the backend, and the constructor catalogue if asked.
    virtual void updateContent(bool alsoProviders) = 0;

    /// A packaged constructor picture by a name such as "avatar7_"; null when there is none.
    virtual QImage packagedPicture(const QString& name) = 0;
};

} // namespace dozu
