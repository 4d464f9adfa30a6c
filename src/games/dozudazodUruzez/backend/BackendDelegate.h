#pragma once

#include "games/dozudazodUruzez/backend/FailedRequest.h"

#include <QString>

#include <optional>

namespace dozu {

/// What the backend client needs of the screens. Any of it may be called before the list screen exists.
class BackendDelegate {
public:
    virtual ~BackendDelegate() = default;

    virtual void showDownloadProgress(int total, int done) = 0;

    /// With `maintainScroll` the list screen's `resort(true, true)`, without it `resort()`.
    virtual void resortPuzzleList(bool maintainScroll) = 0;

    /// The list screen's `resortProviders(true, true)`.
    virtual void resortProviderList() = 0;

    /// Opens the server-unreachable dialog, also after an earlier CANCEL: the client has weighed that already.
    /// No further request is offered until `BackendHandler::noServerDialogEnded` was called.
    virtual void showNoServerDialog(FailedRequest request) = 0;

    /// Whether the user has cancelled that dialog in this run.
    virtual bool isNoServerDialogCancelled() const = 0;

    /// The constructor whose profile the list screen shows.
    virtual std::optional<double> shownProviderId() const = 0;

    /// The text that the board of the running game shows in a square.
    virtual QString boardCharacter(int x, int y) const = 0;
};

} // namespace dozu
