/*
 * Works out how far each language's downloads are complete and moves the store's update date
 * there. Writes, stored puzzles and refusals raise `newest`, catalogues raise `coveredUntil`, and
 * the lesser of the two counts. A write's callback and moveWhereDone both end in moveIfDone, which
 * holds back while something is still open.
 */
#include "games/dozudazodUruzez/backend/DownloadWatermarks.h"

#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/store/Stores.h"

#include <QDebug>

namespace dozu {

DownloadWatermarks::DownloadWatermarks(Stores& stores, const DownloadQueue& queue)
    : m_stores(stores)
    , m_queue(queue)
{
}

void DownloadWatermarks::insertPuzzle(PuzzleHandler& store, const std::shared_ptr<APuzzleObject>& puzzle)
{
    const QString& language = store.myLanguage();
    // Counted before the write starts, so that the callback finds its row counted however soon it
    // comes.
    ++reachPast(language, puzzle->publishDate() + 1).writesPending;
    m_writes +=
        store.insertPuzzleIntoDatabase(puzzle, [this, language](bool isStored) { written(language, isStored); });
}

void DownloadWatermarks::noteCatalogue(const PuzzleHandler& store, const PublicationWindow& window)
{
    // With a watermark of 100, a window from 100 to 200 covers until 201; one from 150 is ignored.
    if (window.from > store.lastUpdate())
        return;
    Reach& reach = m_reaches[store.myLanguage()];
    reach.coveredUntil = std::max(reach.coveredUntil, window.to + 1);
}

void DownloadWatermarks::noteStored(const PuzzleHandler& store, const APuzzleObject& puzzle)
{
    reachPast(store.myLanguage(), puzzle.publishDate() + 1);
}

void DownloadWatermarks::noteRefused(const QString& language, double until)
{
    reachPast(language, until);
}

void DownloadWatermarks::moveWhereDone()
{
    for (const auto& [language, reach] : m_reaches)
        moveIfDone(language, reach);
}

DownloadWatermarks::Reach& DownloadWatermarks::reachPast(const QString& language, double time)
{
    Reach& reach = m_reaches[language];
    reach.newest = std::max(reach.newest, time);
    return reach;
}

void DownloadWatermarks::written(const QString& language, bool isStored)
{
    Reach& reach = m_reaches[language];
    --reach.writesPending;
    // The exchange sets the flag and lets the warning out once per language.
    if (!isStored && !std::exchange(reach.hasLostRow, true))
        qWarning().noquote() << "A puzzle in" << language
                             << "was not stored, so the next start downloads its period again";
    moveIfDone(language, reach);
}

void DownloadWatermarks::moveIfDone(const QString& language, const Reach& reach)
{
    PuzzleHandler* store = m_stores.puzzleHandlerOf(language);
    if (!store || reach.hasLostRow || reach.writesPending > 0 || m_queue.holds(language))
        return;
    // With `newest` at 181 and `coveredUntil` at 151 the date becomes 151, and it is never moved
    // back here.
    if (const double reached = std::min(reach.newest, reach.coveredUntil); reached > store->lastUpdate())
        store->updateDownloadDate(reached);
}

} // namespace dozu
