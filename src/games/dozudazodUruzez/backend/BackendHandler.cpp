/*
 * Turns the app's operations into backend requests and routes the decoded replies into stores,
 * maps, events or delegate calls. Catalogue, constructor and prize draw requests pass through the
 * server check queue, which can offer a failed one again; the others go straight to the
 * connection. Changes to the stores are handed to the downloader's `takeInOrder` or made by the
 * downloader itself. `setStores` must run first, because it creates the downloader and sets the
 * store pointer that the methods use unchecked.
 */
#include "games/dozudazodUruzez/backend/BackendHandler.h"

#include "games/dozudazodUruzez/backend/PuzzleDownloader.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/codec/Escape.h"
#include "platform/time/Clock.h"

namespace dozu {

namespace {

const AOptionsObject& options()
{
    return OptionsDialog::theOptionsObject();
}

/// The protocol spells a text that is not set as "null".
QString orNull(const QString& text)
{
    return text.isNull() ? "null" : text;
}

QString joinSwitches(const Switches& switches)
{
    return joinIds({switches.begin(), switches.end()});
}

BackendRequest userRequest(const char* path)
{
    return BackendRequest(path).add("userID", options().userIDTemp());
}

/// Whether the puzzle's draw has ended since it was downloaded, so that the backend now has its solution.
bool isSolutionDue(const APuzzleObject& puzzle)
{
    const auto& draw = puzzle.prizedraw();
    // A copy downloaded after the deadline is not due, even if it holds no solution, so it is not
    // fetched again at each refresh.
    return puzzle.type() == "prize" && draw && !puzzle.solutionIncluded() && draw->deadLine() < Clock::now() &&
           puzzle.downloadDate() < draw->deadLine();
}

} // namespace

// The queue keeps using `m_connection`, which is declared before it and is therefore built first
// and destroyed last.
BackendHandler::BackendHandler(const QUrl& baseUrl, BackendDelegate& delegate)
    : m_delegate(delegate)
    , m_connection(baseUrl)
    , m_checkServerQueue(m_connection, delegate, [this] { dispatchEvent(BackendEvent::loadedRecent); })
{
}

// Defined here because the header only declares `PuzzleDownloader`, and destroying its
// `unique_ptr` needs the full type.
BackendHandler::~BackendHandler() = default;

void BackendHandler::setStores(Stores& stores)
{
    m_stores = &stores;
    // The downloader waits until now because its `ReplyIntake` is bound to the stores.
    m_downloader = std::make_unique<PuzzleDownloader>(m_connection, ReplyIntake(stores), m_delegate, *this);
}

void BackendHandler::getProviders(bool present)
{
    BackendRequest request(endpoint::providers);
    // If no profile is shown, `present` has no effect and all constructors are requested.
    if (const auto id = present ? m_delegate.shownProviderId() : std::nullopt)
        request.add("providerID", *id);
    m_checkServerQueue.send({request,
                             {reply::requiringKey("providersFoundNo", reply::decodeProviders),
                              [this](auto providers) { loadedProviders(std::move(providers)); }}});
}

void BackendHandler::loadedProviders(std::vector<ProviderFields> providers)
{
    // The list moves into the closure, so it stays valid even if the downloader runs the work
    // after this method has returned.
    m_downloader->takeInOrder([this, providers = std::move(providers)] {
        for (const ProviderFields& provider : providers)
            ReplyIntake(*m_stores).processProvider(provider);
        m_delegate.resortProviderList();
        // Raised here too, so a listener waiting for the end of a refresh also hears of a finished
        // constructor list.
        dispatchEvent(BackendEvent::loadedRecent);
    });
}

void BackendHandler::updateProviders()
{
    // Sent past the queue and without a failure handler: if these statistics fail to arrive, this
    // class raises no event.
    m_connection.send(BackendRequest(endpoint::providerStatistics),
                      {.onReply = {reply::requiringKey("providersFoundNo", reply::decodeProviderStatistics),
                                   [this](auto statistics) { loadedProvidersUpdate(std::move(statistics)); }}});
}

void BackendHandler::loadedProvidersUpdate(std::vector<reply::ProviderStatistics> providers)
{
    m_downloader->takeInOrder([this, providers = std::move(providers)] {
        for (const reply::ProviderStatistics& statistics : providers)
            ReplyIntake(*m_stores).processProviderUpdate(statistics);
    });
}

void BackendHandler::getNewPuzzles(const QString& language, double from, double to, double onlyThisProvider)
{
    BackendRequest request(endpoint::catalogue);
    request.add("language", language);
    std::optional<PublicationWindow> window;
    // The two kinds of request exclude each other. For one constructor, `from`, `to` and the
    // user's filters are ignored, and the empty window tells the downloader that the list covers
    // no period.
    if (onlyThisProvider == allProviders) {
        addDownloadFilters(request.add("stampBegin", from).add("stampEnd", to));
        window = PublicationWindow{.from = from, .to = to};
    } else {
        request.add("providerBest", onlyThisProvider);
    }
    m_checkServerQueue.send(
        {request,
         {reply::requiringKey("puzzlesFoundNo", reply::decodeCatalogue),
          [this, window](reply::Catalogue catalogue) { m_downloader->loadedList(std::move(catalogue), window); }}});
}

void BackendHandler::addDownloadFilters(BackendRequest& request) const
{
    // The field is left out altogether when no constructor is inactive.
    if (const QString inactive = m_stores->puzzleProvider().getInactiveProvidersString(); !inactive.isEmpty())
        request.add("providers", inactive);
    request.add("minimumRating", options().minimumRating())
        .add("unratedPuzzles", options().downloadUnrated() ? "1" : "0")
        .add("minimumCompletion", options().minimumCompletionLevel())
        .add("types", joinSwitches(options().types()))
        .add("difficulties", joinSwitches(options().difficulties()));
}

// Walks the stored puzzles of one language. Imported ones are skipped; the rest go into a single
// statistics request, and a puzzle whose solution is due is also downloaded singly.
void BackendHandler::updatePuzzles(const QString& language)
{
    const PuzzleHandler* store = m_stores->puzzleHandlerOf(language);
    if (!store)
        return;
    std::vector<double> ids;
    for (const auto& puzzle : store->getAllLoadedPuzzles()) {
        if (puzzle->imported())
            continue;
        ids.push_back(puzzle->id());
        if (isSolutionDue(*puzzle))
            loadSinglePuzzle(language, puzzle->id());
    }
    loadPuzzleUpdates(language, ids);
}

void BackendHandler::loadSinglePuzzle(const QString& language, double id)
{
    m_downloader->loadSinglePuzzle(language, id);
}

void BackendHandler::loadPuzzleUpdates(const QString& language, const std::vector<double>& ids)
{
    // Without this, a store with no puzzles or only imported ones would send a request that names
    // none.
    if (ids.empty())
        return;
    m_connection.send(
        BackendRequest(endpoint::puzzleStatistics).add("language", language).addPlainField("puzzlesIds", joinIds(ids)),
        {.onReply = {reply::requiringKey("language", reply::decodePuzzleStatistics),
                     [this](auto updates) { loadedPuzzlesUpdate(std::move(updates)); }}});
}

void BackendHandler::loadedPuzzlesUpdate(reply::PuzzleUpdates updates)
{
    ReplyIntake(*m_stores).storeOf(updates.language);
    m_downloader->takeInOrder([this, updates = std::move(updates)] {
        ReplyIntake(*m_stores).processPuzzleUpdates(updates);
        m_delegate.resortPuzzleList(true);
    });
}

void BackendHandler::noServerDialogEnded()
{
    m_checkServerQueue.dialogEnded();
}

QString BackendHandler::scoreTableId(double puzzleId, bool withHints)
{
    // Puzzle 512 without hints gives "hiscorenohint512". The two tables of a puzzle thus stay
    // apart, both on the backend and as keys of `scoreUpdated`.
    return (withHints ? "hiscorehint" : "hiscorenohint") + numberText(puzzleId);
}

void BackendHandler::loadHighscore(const APuzzleObject& puzzle, bool withhint)
{
    // Serves both a failed request and an unusable reply, so a screen waiting for the table hears
    // of either. The event does not say which table it was.
    const auto raiseError = [this] { dispatchEvent(BackendEvent::scoreError); };
    m_connection.send(BackendRequest(endpoint::readScores)
                          .add("findScore", puzzle.myScore())
                          .add("theID", scoreTableId(puzzle.id(), withhint))
                          .add("findIP", options().userIDTemp())
                          .addEscaped("name", options().userName()),
                      {.onReply = {reply::requiringKey("cant", reply::decodeScores),
                                   [this](const auto& scores) { loadedScores(scores); }},
                       .onFailure = raiseError,
                       .onBadReply = raiseError});
}

void BackendHandler::loadedScores(const reply::Scores& scores)
{
    const auto& [tableId, table] = scores;
    // Stored before the event is raised, so a listener finds the new table already in the map. The
    // key comes from the reply, not from the request.
    scoreUpdated[tableId] = table;
    dispatchEvent(BackendEvent::scoreUpdated + tableId);
}

void BackendHandler::loadComments(const APuzzleObject& puzzle)
{
    m_connection.send(BackendRequest(endpoint::readComments).add("puzzleId", puzzle.id()),
                      {.onReply = {reply::requiringKey("cant", reply::decodeComments),
                                   [this](const auto& list) { loadedComments(list); }}});
}

void BackendHandler::loadedComments(const reply::Comments& list)
{
    const auto& [puzzleId, comments] = list;
    commentsUpdated[puzzleId] = comments;
    // The event name ends in "ü", which divides it from the id: puzzle 512 raises
    // "commentsUpdatedü512". Listeners must build the same text.
    dispatchEvent(BackendEvent::commentsUpdated + puzzleId);
}

std::vector<PuzzleComment> BackendHandler::commentsOf(double puzzleId) const
{
    // An empty result can mean that nothing has arrived yet or that the puzzle has no comments;
    // only the public map tells the two apart.
    const auto found = commentsUpdated.find(numberText(puzzleId));
    return found == commentsUpdated.end() ? std::vector<PuzzleComment>() : found->second;
}

// The picture is requested by `pictureId` but filed and reported under `providerId`. Success is an
// event without an id, so each listener asks `getAuthorImage` for its own constructor; failure
// carries the id in the signal.
void BackendHandler::loadAuthorImage(const QString& pictureId, double providerId)
{
    const auto loadedAuthorImage = [this, providerId](const QByteArray& bytes) {
        // A multimap keeps both pictures if two arrive for one constructor before the first is
        // collected.
        m_arrivedImages.emplace(providerId, bytes);
        dispatchEvent(BackendEvent::authorImageLoaded);
    };
    const auto loaderErrorImage = [this, providerId] { m_imageFailed.raise(providerId); };
    m_connection.send(BackendRequest(endpoint::authorImage).add("authorID", pictureId),
                      {.onReply = loadedAuthorImage, .onFailure = loaderErrorImage, .onBadReply = loaderErrorImage});
}

Subscription BackendHandler::onAuthorImageLoaded(std::function<void()> handler)
{
    return listen(BackendEvent::authorImageLoaded, std::move(handler));
}

Subscription BackendHandler::onAuthorImageFailed(std::function<void(double providerId)> handler)
{
    return m_imageFailed.listen(std::move(handler));
}

std::optional<QByteArray> BackendHandler::getAuthorImage(double providerId)
{
    const auto [first, end] = m_arrivedImages.equal_range(providerId);
    if (first == end)
        return std::nullopt;
    // Extracting removes just this entry. Equal keys keep their order of insertion, so the oldest
    // picture comes out first and a later call gets the next.
    return m_arrivedImages.extract(first).mapped();
}

void BackendHandler::writeHiscore(double score, double puzzleId, bool withHints, const QString& timePlayed)
{
    // Sent without handlers, like the other plain writes below: a failure is not reported to the
    // caller. The "ip" field carries the user's temporary id.
    m_connection.send(userRequest(endpoint::writeScore)
                          .add("score", score)
                          .add("theID", scoreTableId(puzzleId, withHints))
                          .add("ip", options().userIDTemp())
                          .addEscaped("name", options().userName())
                          .addEscaped("timePlayed", timePlayed));
}

void BackendHandler::writeRating(double score, double puzzleId)
{
    m_connection.send(userRequest(endpoint::writeRating).add("score", score).add("puzzleId", puzzleId));
}

void BackendHandler::writeComment(const QString& comment, double puzzleId)
{
    m_connection.send(BackendRequest(endpoint::writeComment)
                          .add("userId", orNull(options().userID()))
                          .addEscaped("name", options().userName())
                          .addEscaped("comment", comment)
                          .add("puzzleId", puzzleId));
}

void BackendHandler::writePlaystat(double puzzleId, bool finished)
{
    m_connection.send(userRequest(endpoint::writePlayStatistic)
                          .add("puzzleId", puzzleId)
                          .add("finished", finished ? "true" : "false"));
}

void BackendHandler::writePrizeDraw(const APuzzleObject& puzzle, double time)
{
    // The draw's id is dereferenced below, so a puzzle without a draw is logged and dropped here.
    if (!puzzle.prizedraw()) {
        qWarning() << "Puzzle" << numberText(puzzle.id()) << "has no prize draw to enter";
        return;
    }
    m_checkServerQueue.send({.request = userRequest(endpoint::writePrizeDraw)
                                            .add("prizedrawId", puzzle.prizedraw()->id())
                                            .addEscaped("fullName", options().fullName())
                                            .addEscaped("phone", options().phone())
                                            .addEscaped("postalAddress", options().postalAddress())
                                            .addEscaped("email", options().email())
                                            .add("time", time)
                                            .add("puzzleId", puzzle.id())
                                            .addEscaped("theGrid", boardText(puzzle)),
                             .afterCancel = ServerCheckQueue::AfterCancel::StillOffer});
}

// Reads row by row, so a board 3 wide and 2 high gives (0,0), (1,0), (2,0), (0,1), (1,1), (2,1).
// Only the size comes from `puzzle`; the letters come from the running game, which must therefore
// be showing this puzzle.
QString BackendHandler::boardText(const APuzzleObject& puzzle) const
{
    QString text;
    for (int y = 0; y < puzzle.height(); ++y) {
        for (int x = 0; x < puzzle.width(); ++x)
            text += m_delegate.boardCharacter(x, y);
    }
    return text;
}

void BackendHandler::writeSubscribers()
{
    std::vector<double> ids;
    for (const auto& provider : m_stores->puzzleProvider().giveMeProviders()) {
        const PuzzleHandler* store = m_stores->puzzleHandlerOf(provider->languages());
        // The store is null for a language that has none, so it is tested before its puzzles are
        // read.
        if (provider->isActive() && store && !store->getAllLoadedPuzzles().empty())
            ids.push_back(provider->id());
    }
    // Sent even when the list is empty, so the backend also hears that no constructor qualifies
    // any more.
    m_connection.send(userRequest(endpoint::writeSubscribers).add("providers", joinIds(ids)));
}

} // namespace dozu
