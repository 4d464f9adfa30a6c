/*
 * Merges decoded replies into the stores of puzzles, providers and prize draws. For a puzzle entry
 * the provider goes in first, then the draw, then the puzzle that points to both, whose row is
 * written through the watermarks. Providers and puzzles that a store knows are filled anew in
 * place, so that others who share them see the change. Statistics replies touch known records only
 * and add none.
 */
#include "games/dozudazodUruzez/backend/ReplyIntake.h"

#include "games/dozudazodUruzez/backend/DownloadWatermarks.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/codec/DecodeError.h"
#include "platform/time/Clock.h"

namespace dozu {

namespace {

// init() later takes the whole set of fields, so what the user did with the puzzle has to be put
// into the new set first. The draw comes along, so a stored puzzle keeps the one it has.
void keepUsersFields(PuzzleFields& fields, const PuzzleFields& stored)
{
    fields.lastPlayDate = stored.lastPlayDate;
    fields.lastBookmarked = stored.lastBookmarked;
    fields.myRating = stored.myRating;
    fields.myComment = stored.myComment;
    fields.time = stored.time;
    fields.finishedPercent = stored.finishedPercent;
    fields.isLastPlayer = stored.isLastPlayer;
    fields.prizedraw = stored.prizedraw;
}

// A figure that the reply lacks keeps its present value.
void update(APuzzleObject& puzzle, const reply::PuzzleStatistics& statistics)
{
    puzzle.setAvgRating(statistics.avgRatingSum.value_or(puzzle.avgRating()));
    puzzle.setNoComments(statistics.noComments.value_or(puzzle.noComments()));
    puzzle.setNoRatings(statistics.noRatings.value_or(puzzle.noRatings()));
    puzzle.setStars1(statistics.stars[0].value_or(puzzle.stars1()));
    puzzle.setStars2(statistics.stars[1].value_or(puzzle.stars2()));
    puzzle.setStars3(statistics.stars[2].value_or(puzzle.stars3()));
    puzzle.setStars4(statistics.stars[3].value_or(puzzle.stars4()));
    puzzle.setStars5(statistics.stars[4].value_or(puzzle.stars5()));
    puzzle.setDownloadDate(statistics.downloadDate.value_or(puzzle.downloadDate()));
}

void update(PuzzleProvider& provider, const reply::ProviderStatistics& statistics)
{
    provider.setAverageRating(statistics.sumRatings.value_or(provider.averageRating()));
    provider.setNoRatings(statistics.noRatings.value_or(provider.noRatings()));
    provider.setPuzzlesProvidedNo(
        static_cast<int>(statistics.puzzlesProvidedNo.value_or(provider.puzzlesProvidedNo())));
    provider.setNumberOfSubscribers(statistics.numberOfSubscribers.value_or(provider.numberOfSubscribers()));
    provider.setNoPuzzlesPlayedWeekly(statistics.noPuzzlesPlayedWeekly.value_or(provider.noPuzzlesPlayedWeekly()));
    provider.setNoPuzzlesFinishedWeekly(
        statistics.noPuzzlesFinishedWeekly.value_or(provider.noPuzzlesFinishedWeekly()));
    provider.setNoPuzzlesNewLastWeek(statistics.noPuzzlesNewLastWeek.value_or(provider.noPuzzlesNewLastWeek()));
    provider.setPopularity(statistics.popularity.value_or(provider.popularity()));
    provider.setLastPublication(statistics.lastPublication.value_or(provider.lastPublication()));
    // Unlike the figures around it, the history is replaced without a fallback to the one held.
    provider.setPopularityHistory(statistics.history);
    provider.setNumberOfPlayAllTime(statistics.numberOfPlayAllTime.value_or(provider.numberOfPlayAllTime()));
    provider.setDownloadDate(Clock::now());
}

} // namespace

ReplyIntake::ReplyIntake(Stores& stores)
    : m_stores(stores)
{
}

PuzzleHandler& ReplyIntake::storeOf(const QString& language) const
{
    PuzzleHandler* store = m_stores.puzzleHandlerOf(language);
    if (!store)
        throw DecodeError("it names no known puzzle language");
    return *store;
}

std::shared_ptr<PuzzleProvider> ReplyIntake::processProvider(ProviderFields fields) const
{
    ProviderHandler& store = m_stores.puzzleProvider();
    const auto known = store.getProvider(fields.id);
    auto provider = known ? known : std::make_shared<PuzzleProvider>();
    // Whether a provider is active is not taken from the reply: it is read back before init()
    // replaces the fields. A new provider keeps its default.
    fields.isActive = provider->isActive();
    provider->init(std::move(fields));
    if (known)
        store.overrideProvider(provider);
    else
        store.addAndInserProvider(provider);
    provider->setDownloadDate(Clock::now());
    return provider;
}

void ReplyIntake::processProviderUpdate(const reply::ProviderStatistics& statistics) const
{
    // Statistics for an unknown provider are dropped.
    if (const auto provider = m_stores.puzzleProvider().getProvider(statistics.id))
        update(*provider, statistics);
}

void ReplyIntake::processPuzzles(PuzzleHandler& store, std::span<const reply::PuzzleEntry> entries,
                                 DownloadWatermarks& watermarks) const
{
    for (const reply::PuzzleEntry& entry : entries)
        processPuzzle(entry, store, watermarks);
}

void ReplyIntake::processPuzzleUpdates(const reply::PuzzleUpdates& updates) const
{
    const PuzzleHandler& store = storeOf(updates.language);
    for (const reply::PuzzleStatistics& statistics : updates.entries) {
        if (const auto puzzle = store.getExistantPuzzle(statistics.id))
            update(*puzzle, statistics);
    }
}

// Takes a copy of the entry, because it completes the provider's languages and moves both parts
// out.
void ReplyIntake::processPuzzle(reply::PuzzleEntry entry, PuzzleHandler& store, DownloadWatermarks& watermarks) const
{
    PuzzleFields& fields = entry.puzzle;
    // A provider listed with "en" whose puzzle is in "de" goes in as "en de". This has to happen
    // before the provider is moved away.
    if (!entry.provider.languages.contains(fields.language))
        entry.provider.languages += ' ' + fields.language;
    fields.source = processProvider(std::move(entry.provider));

    const auto stored = store.getExistantPuzzle(fields.id);
    if (stored)
        keepUsersFields(fields, stored->fields());
    else if (entry.prizedraw)
        fields.prizedraw = findOrAddDraw(*entry.prizedraw);

    const auto puzzle = stored ? stored : std::make_shared<APuzzleObject>();
    puzzle->init(std::move(fields));
    // Added after init(), so that the store gets the puzzle with its id set. A stored one is there
    // already and must not be added twice.
    if (!stored)
        store.addSinglePuzzleNoResort(puzzle);
    // New and known puzzles alike are written, and the write counts as pending for the language
    // until its callback.
    watermarks.insertPuzzle(store, puzzle);
}

std::shared_ptr<APrizedrawObject> ReplyIntake::findOrAddDraw(const PrizedrawFields& fields) const
{
    PrizedrawHandler& store = m_stores.prizedrawHandler();
    // Puzzles of one draw share one object. A draw that is found is returned as it is, without the
    // reply's fields.
    auto draw = store.getPrizedraw(fields.id);
    if (!draw) {
        draw = std::make_shared<APrizedrawObject>();
        draw->init(fields);
        store.addNewPrizeDraw(draw);
    }
    return draw;
}

} // namespace dozu
