#pragma once

#include "games/dozudazodUruzez/backend/BackendDelegate.h"
#include "games/dozudazodUruzez/backend/DownloadQueue.h"
#include "games/dozudazodUruzez/backend/DownloadWatermarks.h"
#include "games/dozudazodUruzez/backend/IntakeTurns.h"
#include "games/dozudazodUruzez/backend/ReplyIntake.h"
#include "games/dozudazodUruzez/backend/protocol/BackendConnection.h"
#include "platform/events/EventDispatcher.h"

#include <functional>

namespace dozu {

/// Fetches the puzzles that catalogues name, batch after batch, until none is left or the retries are spent.
/// Each catalogue starts a chain of batches of its own; all chains share the queue. What the replies bring is taken in
/// in the order in which they came, a slice a turn, so that a long catalogue or batch stands the app still no longer
/// than a short one; what a catalogue tells the watermarks, it tells once it is queued whole.
class PuzzleDownloader {
public:
    PuzzleDownloader(BackendConnection& connection, ReplyIntake intake, BackendDelegate& delegate,
                     EventDispatcher& events);

    /// `window` is the one that was asked for; a constructor's best has none. Throws `DecodeError` for a language
    /// without a store, before anything is changed.
    void loadedList(reply::Catalogue catalogue, const std::optional<PublicationWindow>& window);

    void loadSinglePuzzle(const QString& language, double id);

    /// Takes in a reply of another kind once the download replies that came before it are in, so that an older
    /// reply never overwrites what a newer one brought.
    void takeInOrder(std::function<void()> intake);

private:
    static constexpr int retriesAtStart = 5;
    static constexpr int retriesAfterSuccess = 2;
    /// A year of daily puzzles from thirty constructors takes three turns; the most that a catalogue can hold, about
    /// forty.
    static constexpr std::size_t idsPerTurn = 5000;
    /// A batch as large as the ones asked for goes in in one turn.
    static constexpr std::size_t entriesPerTurn = DownloadQueue::largestBatch;

    /// A catalogue on its way into the queue.
    struct PendingCatalogue {
        reply::Catalogue catalogue;
        std::optional<PublicationWindow> window;
        std::size_t idsSeen = 0;
        int idsQueued = 0;
        std::shared_ptr<APuzzleObject> newestStored;
    };
    bool queueSlice(PendingCatalogue& pending);
    void finishCatalogue(const PuzzleHandler& store, const PendingCatalogue& pending);
    bool storeSlice(const reply::Puzzles& puzzles, std::size_t& entriesTaken);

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
    IntakeTurns m_intakeTurns;
};

} // namespace dozu
