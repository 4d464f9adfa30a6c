#pragma once

#include "games/dozudazodUruzez/model/PuzzleComment.h"
#include "platform/events/Subscription.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace dozu {

/// What the stores need from the backend client.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;

    /// Asks for the statistics of the stored puzzles of a language.
    virtual void updatePuzzles(const QString& language) = 0;
    /// Reports the active constructors.
    virtual void writeSubscribers() = 0;

    /// The comments that have arrived for a puzzle.
    virtual std::vector<PuzzleComment> commentsOf(double puzzleId) const = 0;

    /// Downloads a constructor's picture. Its arrival is announced to everyone who listens; `getAuthorImage` then
    /// hands the bytes over once. A request that failed, so that nothing arrives for it, is announced with the id
    /// of its constructor.
    virtual void loadAuthorImage(const QString& pictureId, double providerId) = 0;
    virtual Subscription onAuthorImageLoaded(std::function<void()> handler) = 0;
    virtual Subscription onAuthorImageFailed(std::function<void(double providerId)> handler) = 0;
    virtual std::optional<QByteArray> getAuthorImage(double providerId) = 0;
};

} // namespace dozu
