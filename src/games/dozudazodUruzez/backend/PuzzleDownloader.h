#pragma once

#include "games/dozudazodUruzez/backend/BackendDelegate.h"
#include "games/dozudazodUruzez/backend/DownloadQueue.h"
#include "games/dozudazodUruzez/backend/DownloadWatermarks.h"
#include "games/dozudazodUruzez/backend/ReplyIntake.h"
#include "games/dozudazodUruzez/backend/protocol/BackendConnection.h"
#include "platform/events/EventDispatcher.h"

namespace dozu {

/// Fetches the puzzles that catalogues name, batch after batch, until none is left or the retries are spent.
/// Each catalogue starts a chain of batches of its own; all chains share the queue.
class PuzzleDownloader {
public:
    PuzzleDownloader(BackendConnection& connection, ReplyIntake intake, BackendDelegate& delegate,
                     EventDispatcher& events);

    /// `window` is the one that was asked for; a constructor's best has none. Throws `DecodeError` for a language
    /// without a store, before anything is changed.
    void loadedList(const reply::Catalogue& catalogue, const std::optional<PublicationWindow>& window);

    void loadSinglePuzzle(const QString& language, double id);

private:
    static constexpr int retriesAtStart = 5;
    static constexpr int retriesAfterSuccess = 2;

    void loadAllPuzzles();
    void download(const BackendRequest& request, std::function<void(const reply::Puzzles&)> onStored);
    void loadedPuzzlesAll(const reply::Puzzles& puzzles, const std::vector<double>& requestedIds);
    void loadedPuzzle(const reply::Puzzles& puzzles);
    void loaderError2Puz();
    void goOnOrFinish();
    void stopIfIdle();
    void showProgress();

    BackendConnection& m_connection;
    ReplyIntake m_intake;
    BackendDelegate& m_delegate;
    EventDispatcher& m_events;
    DownloadQueue m_queue;
    DownloadWatermarks m_watermarks{m_intake.stores(), m_queue};
    int m_requestsInFlight = 0;
    int m_totalPuzzlesNo = 0;
    int m_downloadedPuzzlesNo = 0;
    int m_retriggerAmount = retriesAtStart;
};

} // namespace dozu
