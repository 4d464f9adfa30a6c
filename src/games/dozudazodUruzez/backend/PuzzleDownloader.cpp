/*
 * Turns catalogues into a queue of missing puzzles and asks for them batch by batch. A catalogue
 * is queued in slices, then finishCatalogue starts a request; its reply is stored in slices,
 * loadedPuzzlesAll takes the answered ids off the queue, and goOnOrFinish asks for the next batch
 * or announces the end. Replies and failures alike pass through m_intakeTurns, so the queue, the
 * counters and the retries change in the order of arrival. Queued ids stay where they are until a
 * reply answers them.
 */
#include "games/dozudazodUruzez/backend/PuzzleDownloader.h"

#include "games/dozudazodUruzez/backend/BackendEvent.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/time/Clock.h"

#include <QDebug>

namespace dozu {

namespace {

/// An empty body names no language either. It brings nothing, and is no reply in a language that has no store.
bool isEmptyReply(const QString& language, std::size_t entries)
{
    return entries == 0 && language.isEmpty();
}

} // namespace

PuzzleDownloader::PuzzleDownloader(BackendConnection& connection, ReplyIntake intake, BackendDelegate& delegate,
                                   EventDispatcher& events)
    : m_connection(connection)
    , m_intake(intake)
    , m_delegate(delegate)
    , m_events(events)
{
}

void PuzzleDownloader::loadedList(reply::Catalogue catalogue, const std::optional<PublicationWindow>& window)
{
    if (isEmptyReply(catalogue.language, catalogue.ids.size())) {
        // Even this event waits its turn, so that it does not overtake replies still being taken
        // in.
        m_intakeTurns.takeInWhole([this] { m_events.dispatchEvent(BackendEvent::loadedRecent); });
        return;
    }
    m_intake.storeOf(catalogue.language).setLastRecent(Clock::now());
    m_intakeTurns.takeIn(
        [this, pending = PendingCatalogue{.catalogue = std::move(catalogue), .window = window}]() mutable {
            return queueSlice(pending);
        });
}

void PuzzleDownloader::takeInOrder(std::function<void()> intake)
{
    m_intakeTurns.takeInWhole(std::move(intake));
}

bool PuzzleDownloader::queueSlice(PendingCatalogue& pending)
{
    PuzzleHandler* store = m_intake.stores().puzzleHandlerOf(pending.catalogue.language);
    if (!store)
        return true;
    const std::vector<double>& ids = pending.catalogue.ids;
    if (pending.idsSeen == 0)
        m_queue.reserve(ids.size());
    // 12000 ids take three turns: 5000, 5000 and 2000. `idsSeen` lives in the pending catalogue
    // and carries the position over.
    for (const std::size_t end = std::min(ids.size(), pending.idsSeen + idsPerTurn); pending.idsSeen < end;
         ++pending.idsSeen) {
        const double id = ids[pending.idsSeen];
        if (auto stored = store->getExistantPuzzle(id)) {
            if (!pending.newestStored || stored->publishDate() > pending.newestStored->publishDate())
                pending.newestStored = std::move(stored);
        } else if (m_queue.add(pending.catalogue.language, id)) {
            ++pending.idsQueued;
        }
    }
    if (pending.idsSeen < ids.size())
        return false;
    // Queued last and so at the newest end, this id goes out in the very next batch.
    if (const auto doubtful = pending.catalogue.doubtfulId;
        doubtful && !store->getExistantPuzzle(*doubtful) && m_queue.add(pending.catalogue.language, *doubtful))
        ++pending.idsQueued;
    finishCatalogue(*store, pending);
    return true;
}

void PuzzleDownloader::finishCatalogue(const PuzzleHandler& store, const PendingCatalogue& pending)
{
    if (pending.window && !pending.catalogue.isCut)
        m_watermarks.noteCatalogue(store, *pending.window);
    if (pending.newestStored)
        m_watermarks.noteStored(store, *pending.newestStored);
    m_watermarks.moveWhereDone();
    if (pending.idsQueued == 0)
        m_events.dispatchEvent(BackendEvent::loadedRecent);

    // Progress starts over for the whole shared queue: 10 ids left from before and 40 new ones
    // give a total of 50.
    m_downloadedPuzzlesNo = 0;
    m_totalPuzzlesNo = m_queue.size();
    if (!m_queue.isEmpty())
        loadAllPuzzles();
    showProgress();
}

void PuzzleDownloader::loadSinglePuzzle(const QString& language, double id)
{
    showProgress();
    download(BackendRequest(endpoint::catalogue).add("language", language).add("puzzleId", id),
             [this](const reply::Puzzles& puzzles) { loadedPuzzle(puzzles); });
}

void PuzzleDownloader::loadAllPuzzles()
{
    // The batch stays queued while it is under way, so two chains may ask for the same ids.
    const DownloadQueue::Batch batch = m_queue.nextBatch();
    download(BackendRequest(endpoint::puzzles)
                 .add("language", batch.language)
                 .addPlainField("puzzlesIds", joinIds(batch.ids)),
             [this, ids = batch.ids](const reply::Puzzles& puzzles) { loadedPuzzlesAll(puzzles, ids); });
}

void PuzzleDownloader::download(const BackendRequest& request, std::function<void(const reply::Puzzles&)> onStored)
{
    const auto takeIn = [this, onStored = std::move(onStored)](reply::Puzzles puzzles) {
        // Called for its throw alone: an unknown language is refused before the reply gets a turn.
        if (!isEmptyReply(puzzles.language, puzzles.entries.size()))
            m_intake.storeOf(puzzles.language);
        m_intakeTurns.takeIn([this, onStored, puzzles = std::move(puzzles), entriesTaken = std::size_t{0}]() mutable {
            if (!storeSlice(puzzles, entriesTaken))
                return false;
            m_watermarks.noteRefused(puzzles.language, puzzles.refusedUntil);
            // Must come before onStored, which may end in stopIfIdle and would there count this
            // finished request as open.
            --m_requestsInFlight;
            onStored(puzzles);
            return true;
        });
    };
    const auto onFailure = [this] {
        // A failure waits too, so that a retry picks its batch after earlier replies have taken
        // their ids off the queue.
        m_intakeTurns.takeInWhole([this] {
            --m_requestsInFlight;
            loaderError2Puz();
        });
    };
    const auto onBadReply = [this] {
        m_intakeTurns.takeInWhole([this] {
            --m_requestsInFlight;
            m_events.dispatchEvent(BackendEvent::loadedRecent);
            stopIfIdle();
        });
    };
    ++m_requestsInFlight;
    m_connection.send(request,
                      {{reply::requiringKey("language", reply::decodePuzzles), takeIn}, onFailure, onBadReply});
}

/// Stores the next slice of the entries, and tells whether they are all in.
bool PuzzleDownloader::storeSlice(const reply::Puzzles& puzzles, std::size_t& entriesTaken)
{
    PuzzleHandler* store = m_intake.stores().puzzleHandlerOf(puzzles.language);
    if (!store)
        return true;
    // 60 entries go in as 25, 25 and 10; an empty reply is done with a count of 0.
    const std::size_t count = std::min(puzzles.entries.size() - entriesTaken, entriesPerTurn);
    m_intake.processPuzzles(*store, std::span(puzzles.entries).subspan(entriesTaken, count), m_watermarks);
    entriesTaken += count;
    return entriesTaken == puzzles.entries.size();
}

void PuzzleDownloader::loadedPuzzlesAll(const reply::Puzzles& puzzles, const std::vector<double>& requestedIds)
{
    // A refused entry leaves the queue as well: asking for it again would bring the same.
    std::vector<double> answeredIds = puzzles.refusedIds;
    for (const reply::PuzzleEntry& entry : puzzles.entries)
        answeredIds.push_back(entry.puzzle.id);

    for (const double id : answeredIds) {
        // False for an id that another chain's reply brought first, which is thus not counted
        // twice.
        if (m_queue.remove(id)) {
            ++m_downloadedPuzzlesNo;
            showProgress();
        }
    }
    m_watermarks.moveWhereDone();
    // Going on after a reply with none of the requested ids would ask for the same batch without
    // end, so it counts as a failure and uses up a retry. The test is on the ids, not on what was
    // removed, because another chain may have removed them already.
    if (std::ranges::find_first_of(answeredIds, requestedIds) == answeredIds.end()) {
        qWarning() << "A reply brought none of the" << requestedIds.size() << "puzzles asked for";
        loaderError2Puz();
        return;
    }
    goOnOrFinish();
    m_retriggerAmount = retriesAfterSuccess;
}

void PuzzleDownloader::loadedPuzzle(const reply::Puzzles& puzzles)
{
    if (!puzzles.entries.empty()) {
        ++m_downloadedPuzzlesNo;
        showProgress();
    }
    goOnOrFinish();
}

void PuzzleDownloader::loaderError2Puz()
{
    // The retries are shared by all chains: five at the start, two after a useful batch. A retry
    // raises m_requestsInFlight, so stopIfIdle below then does nothing.
    if (!m_queue.isEmpty() && m_retriggerAmount > 0) {
        --m_retriggerAmount;
        loadAllPuzzles();
    }
    showProgress();
    stopIfIdle();
}

void PuzzleDownloader::goOnOrFinish()
{
    if (!m_queue.isEmpty()) {
        loadAllPuzzles();
        return;
    }
    m_events.dispatchEvent(BackendEvent::puzzlesUpdated);
    m_delegate.resortPuzzleList(true);
    m_delegate.resortProviderList();
}

void PuzzleDownloader::stopIfIdle()
{
    // Other requests may still bring puzzles; the last one to fail reports the end.
    if (m_requestsInFlight > 0)
        return;
    m_events.dispatchEvent(BackendEvent::puzzlesUpdated);
    m_delegate.resortPuzzleList(false);
}

void PuzzleDownloader::showProgress()
{
    m_delegate.showDownloadProgress(m_totalPuzzlesNo, m_downloadedPuzzlesNo);
}

} // namespace dozu
