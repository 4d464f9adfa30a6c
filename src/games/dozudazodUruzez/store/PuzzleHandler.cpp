/*
 * Keeps the puzzles of one language in memory and in the database, and builds the grouped list
 * from them. Loading starts with the constructors' `providersLoaded` event, goes through the
 * stored rows and ends in a resumed game or a request for updates. `resort` gives the grouped
 * puzzles their headers and counts them, and the deleting methods rely on both to keep the numbers
 * right. Game saving and single deletes first look up the handler of the puzzle's own language,
 * which may be another instance.
 */
#include "games/dozudazodUruzez/store/PuzzleHandler.h"

#include "games/dozudazodUruzez/store/PuzzleGrouping.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "platform/time/Clock.h"

namespace dozu {
namespace {

const QString stateEntry = "state";

/// A download that overtook the start-up read knows nothing of what the player has done with the puzzle.
void carryOverProgress(const APuzzleObject& stored, APuzzleObject& downloaded)
{
    downloaded.setLastPlayDate(stored.lastPlayDate());
    downloaded.setLastBookmarked(stored.lastBookmarked());
    downloaded.setTime(stored._time());
    downloaded.setFinishedPercent(stored._finishedPercent());
    downloaded.setMyRating(stored.myRating());
    downloaded.setMyComment(stored.myComment());
    downloaded.setMyScore(stored.myScore());
    downloaded.setIsLastPlayer(stored.isLastPlayer());
}

} // namespace

// The order of the members matters here: `m_lastUPT` is built from `m_myLanguage`, and
// `m_lastUpdate` reads from `m_lastUPT`. Without an extension context the watermark starts at 0.
PuzzleHandler::PuzzleHandler(Stores& stores, QString language)
    : GroupedList(ACategoryObject::Type::Puzzles)
    , m_stores(stores)
    , m_myLanguage(std::move(language))
    , m_allLoadedPuzzles(stores.conn(), stores.schema().puzzles)
    , m_savedGames(stores.conn(), stores.schema().gamestate)
    , m_lastUPT("puzzhandler" + m_myLanguage)
    , m_lastUpdate(MyAD::extContext() ? m_lastUPT.value(stateEntry).toDouble() : 0)
    , m_loading(stores.puzzleProvider().listen(ProviderHandler::providersLoaded, [this] { loadAllPuzzles(); }))
{
}

void PuzzleHandler::loadAllPuzzles()
{
    const SqlStatement select = m_stores.schema().puzzles.selectWhere("language", m_myLanguage);
    // Takes the place of the subscription to `providersLoaded` in the same member. When no puzzle
    // comes out of the read, neither a resume nor an update request follows from here.
    m_loading = m_stores.conn().execute(select, [this](const SqlResult& result) {
        if (PuzzleList puzzles = m_allLoadedPuzzles.decode(result); !puzzles.empty()) {
            takeLoadedPuzzles(std::move(puzzles));
            resumeGameOrUpdate();
        }
    });
}

void PuzzleHandler::takeLoadedPuzzles(PuzzleList puzzles)
{
    // When a puzzle is in memory already, that object stays, because others may hold it; it takes
    // over the stored progress, and the stored copy is dropped.
    std::erase_if(puzzles, [this](const auto& stored) {
        const auto held = m_allLoadedPuzzles.find(stored->id());
        if (held)
            carryOverProgress(*stored, *held);
        return held != nullptr;
    });
    addPuzzle(puzzles);
}

void PuzzleHandler::resumeGameOrUpdate()
{
    // This entry is shared by all languages, so a handler that does not hold the interrupted
    // puzzle goes on to the update. A missing entry reads as 0, which means no game.
    const double interruptedId = KeyValueStore("ingamepuzzle").value(stateEntry).toDouble();
    if (const auto interrupted = m_allLoadedPuzzles.find(interruptedId); interrupted && interruptedId != 0) {
        m_stores.delegate().startGame(interrupted);
        return;
    }
    m_stores.backend().updatePuzzles(m_myLanguage);
    if (OptionsDialog::theOptionsObject().isStoreRatingDue())
        m_stores.delegate().showStoreRatingsDialog();
}

void PuzzleHandler::addPuzzle(const PuzzleList& puzzles)
{
    for (const auto& puzzle : puzzles)
        m_allLoadedPuzzles.add(puzzle);
    // Asked for once after the whole batch, not for each puzzle.
    m_stores.delegate().resortPuzzleList();
}

std::shared_ptr<APuzzleObject> PuzzleHandler::getSelectedPuzzles() const
{
    const auto selected = std::ranges::find_if(m_allLoadedPuzzles.all(), &APuzzleObject::secondSelect);
    return selected == m_allLoadedPuzzles.all().end() ? nullptr : *selected;
}

void PuzzleHandler::savePresentPuzzleState()
{
    const auto game = m_stores.delegate().gameInPlay();
    if (!game || !game->puzzle)
        return;
    // A puzzle that was deleted while in play must not leave a saved game behind.
    const PuzzleHandler* owner = m_stores.puzzleHandlerOf(game->puzzle->language());
    if (owner && owner->gotThisPuzzleAlready(game->puzzle->id()))
        m_savedGames.save(*game);
}

void PuzzleHandler::bookmarkPuzzle(const std::shared_ptr<APuzzleObject>& puzzle)
{
    puzzle->setLastBookmarked(Clock::now());
}

void PuzzleHandler::unbookMarkPuzzle(const std::shared_ptr<APuzzleObject>& puzzle)
{
    // 0 fails the date test of the bookmark grouping, so the puzzle drops out at the next sort.
    // The other groupings do not read this date and need no new sort.
    puzzle->setLastBookmarked(0);
    if (m_sortingType == PuzzleSorting::Bookmarked) {
        resort();
        m_stores.delegate().rebindPuzzleList();
    }
}

void PuzzleHandler::eraseRow(int row, std::shared_ptr<APuzzleObject> puzzle)
{
    // A puzzle that is passed in takes precedence over the row.
    if (!puzzle)
        puzzle = getListItem(row).as<APuzzleObject>();
    PuzzleHandler* owner = puzzle ? m_stores.puzzleHandlerOf(puzzle->language()) : nullptr;
    if (!owner)
        return;

    // The count of marked puzzles belongs to the owner and has to be lowered here, since
    // `deletePuzzles` does not touch it.
    if (puzzle->isToDelete() && owner->m_actDeleteNo > 0)
        --owner->m_actDeleteNo;
    owner->deletePuzzles([&](const APuzzleObject& held) { return held.id() == puzzle->id(); });
    if (row > 0 || owner != this)
        owner->removeRows([erased = ListItem(puzzle)](const ListItem& item) { return item == erased; });
    m_stores.delegate().rebindPuzzleList();
}

void PuzzleHandler::deletePuzzles(const std::function<bool(const APuzzleObject&)>& isLeaving)
{
    // Runs over a filtered copy, and the store itself is emptied last. A puzzle without a header
    // was in no group and so was not counted by `resort`; lowering the count for it would make the
    // number too small.
    for (const auto& puzzle : those(m_allLoadedPuzzles.all(), isLeaving)) {
        deletePuzzleFromDB(puzzle->id());
        if (const auto& header = puzzle->category()) {
            --m_actPuzzlesNo;
            header->noSubElements = std::max(header->noSubElements - 1, 0);
        }
    }
    m_allLoadedPuzzles.removeIf(isLeaving);
}

void PuzzleHandler::deletePuzzleFromDB(double id)
{
    const Schema& schema = m_stores.schema();
    // Both rows go in one transaction, so that no saved game is left without its puzzle.
    m_stores.conn().executeAtomically({schema.puzzles.remove(id), schema.gamestate.remove(id)});
}

void PuzzleHandler::changeDeleteNo(int change)
{
    m_actDeleteNo += change;
    if (change != 0)
        m_stores.delegate().refreshListBars();
}

void PuzzleHandler::unmarkDeleteAllPuzzles()
{
    for (const auto& puzzle : m_allLoadedPuzzles.all())
        puzzle->setIsToDelete(false);
    m_actDeleteNo = 0;
}

void PuzzleHandler::bulkDelete(DeleteRule::Kind typ, double thresh, const QStringList& atags, KeywordSwitches switches)
{
    const DeleteRule rule{typ, thresh, atags, switches};
    // Runs over all loaded puzzles, so the rule also reaches those that the present grouping
    // leaves out.
    for (const auto& puzzle : m_allLoadedPuzzles.all()) {
        if (rule.takes(*puzzle))
            puzzle->setIsToDelete(true);
    }
    deleteMarked();
}

void PuzzleHandler::deleteMarked()
{
    deletePuzzles(&APuzzleObject::isToDelete);
    // The rows still hold the puzzles that have just left the store, so their marks can be read
    // here. The type test comes first because headers are rows too.
    removeRows([](const ListItem& row) { return row.is<APuzzleObject>() && row.as<APuzzleObject>()->isToDelete(); });
    m_actDeleteNo = 0;
    m_stores.delegate().rebindPuzzleList();
}

void PuzzleHandler::updateDownloadDate(double time)
{
    // `exchange` returns the former time, so the entry is written just when the value changes.
    if (std::exchange(m_lastUpdate, time) != time)
        m_lastUPT.setValue(stateEntry, time);
}

void PuzzleHandler::resort()
{
    PuzzleGrouping grouping(sorting(), nameOrder());
    auto groups = grouping.group(m_allLoadedPuzzles.all(), m_sortingType, m_tags, m_stores.keywordSwitches());
    m_actPuzzlesNo = 0;
    // Counted before the groups are moved into the list below.
    for (const auto& group : groups)
        m_actPuzzlesNo += static_cast<int>(group.records.size());
    // A puzzle that no group takes is under no header; the others get theirs below. Touching every puzzle once more
    // would cost a large library as much as its sort.
    if (m_actPuzzlesNo < std::ssize(m_allLoadedPuzzles.all())) {
        for (const auto& puzzle : m_allLoadedPuzzles.all())
            puzzle->setCategory(nullptr);
    }

    beginList();
    for (auto& group : groups)
        placeGroup(std::move(group));
    endList(m_sortingType == PuzzleSorting::Author);
}

void PuzzleHandler::resortInfolist(const std::shared_ptr<APuzzleObject>& puzzle)
{
    // Without a puzzle the details list keeps its present rows.
    if (puzzle)
        m_details.rebuild(puzzle, m_stores.backend().commentsOf(puzzle->id()));
}

} // namespace dozu
