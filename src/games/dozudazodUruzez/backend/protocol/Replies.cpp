#include "games/dozudazodUruzez/backend/protocol/Replies.h"

#include "games/dozudazodUruzez/backend/protocol/BackendRequest.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/backend/protocol/FormReply.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "games/dozudazodUruzez/model/TextLimits.h"
#include "platform/codec/DecodeError.h"

#include <QDebug>

#include <algorithm>

namespace dozu::reply {

namespace {

constexpr int largestInteger = std::numeric_limits<int>::max();

/// Whole numbers up to here are exact in a double.
constexpr double largestId = 9007199254740991;

/// The end of the year 9999.
constexpr double latestTime = 253402300800000;

std::optional<double> within(std::optional<double> number, double lowest, double highest)
{
    return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

/// Negative ids are those of imported puzzles and their constructor, which no reply may reach.
std::optional<double> idOf(const QString& text)
{
    const auto id = within(FormReply::toNumber(text), 0, largestId);
    return id && *id == std::floor(*id) && !text.isEmpty() ? id : std::nullopt;
}

std::optional<double> readId(const FormReply& form, const QString& key)
{
    return form.has(key) ? idOf(form.text(key)) : std::nullopt;
}

std::optional<double> readTime(const FormReply& form, const QString& key)
{
    return within(form.number(key), 0, latestTime);
}

/// The count that the reply announces, cut off at the first entry whose key is missing, and after `most` entries.
int boundedCount(const FormReply& form, const char* countKey, const QString& keyPattern, int most = largestInteger)
{
    const int announced = clampedInteger(form.number(countKey).value_or(0), 0, largestInteger);
    int count = 0;
    while (count < announced && form.has(keyPattern.arg(count))) {
        if (count == most) {
            qWarning() << "The reply's entries after the first" << most << "were left out";
            break;
        }
        ++count;
    }
    return count;
}

/// For a reply whose entries are all needed, such as a catalogue: one that holds fewer than it announces was cut off
/// and counts as failed, since taking in part of it would lose the rest for good.
int wholeCount(const FormReply& form, const char* countKey, const QString& keyPattern, int most = largestInteger)
{
    const int announced = clampedInteger(form.number(countKey).value_or(0), 0, largestInteger);
    const int count = boundedCount(form, countKey, keyPattern, most);
    if (count >= std::min(announced, most))
        return count;
    const QString reason = QString("it ends after %1 of the %2 entries it announces").arg(count).arg(announced);
    // Without a length to tell, a list that ends short of its count was cut where it ends.
    if (form.mayBeCut())
        throw CutReply(reason);
    throw ForeignReply(reason);
}

QString requiredText(const FormReply& form, const QString& key)
{
    if (!form.has(key))
        throw DecodeError("it has no " + key);
    return form.text(key);
}

template <typename T>
T required(const std::optional<T>& value, const char* what)
{
    if (!value)
        throw DecodeError(QString("it has no valid ") + what);
    return *value;
}

enum class Outcome { taken, heldBack, refused };

/// Reads entry `index` with `read`: the one path of every entry of every reply. The entry that holds the reply's
/// doubtful pair is left out, neither read nor refused, so that it stays due; so is one in which a reply that may be
/// cut ends, if `read` refuses it. Any other that `read` refuses is logged.
Outcome readEntry(const FormReply& form, const char* kind, int index, const std::function<void()>& read)
{
    const auto holdBack = [&] {
        qWarning() << "The reply may have been cut in its" << kind << index << "so it is asked for again";
        return Outcome::heldBack;
    };
    if (form.holdsDoubt(index))
        return holdBack();
    try {
        read();
        return Outcome::taken;
    } catch (const DecodeError& error) {
        if (form.endsIn(index))
            return holdBack();
        qWarning() << "The reply's" << kind << index << "was skipped:" << error.what();
        return Outcome::refused;
    }
}

ProviderStatistics readProviderStatistics(const FormReply& entry)
{
    return {.id = required(readId(entry, "id"), "constructor id"),
            .sumRatings = entry.number("sumRatings"),
            .noRatings = entry.number("noRatings"),
            .puzzlesProvidedNo = within(entry.number("puzzlesProvidedNo"), 0, largestInteger),
            .numberOfSubscribers = entry.number("numberOfSubscribers"),
            .noPuzzlesPlayedWeekly = entry.number("noPuzzlesPlayedWeekly"),
            .noPuzzlesFinishedWeekly = entry.number("noPuzzlesFinishedWeekly"),
            .noPuzzlesNewLastWeek = entry.number("noPuzzlesNewLastWeek"),
            .popularity = entry.number("popularity"),
            .lastPublication = readTime(entry, "lastPublication"),
            .numberOfPlayAllTime = entry.number("numberOfPlayAllTime"),
            .history = entry.optionalText("history")};
}

ProviderFields readProvider(const FormReply& entry)
{
    const ProviderStatistics statistics = readProviderStatistics(entry);
    return {.id = statistics.id,
            .denotation = entry.unescaped("denotation"),
            .country = entry.optionalText("country"),
            .slogan = entry.optionalText("slogan"),
            .website = entry.optionalText("website"),
            .facebook = entry.optionalText("facebook"),
            .twitter = entry.optionalText("twitter"),
            .info = entry.optionalText("info"),
            .averageRating = statistics.sumRatings.value_or(0),
            .noRatings = statistics.noRatings.value_or(0),
            .puzzlesProvidedNo = static_cast<int>(statistics.puzzlesProvidedNo.value_or(0)),
            .providerSince = readTime(entry, "providerSince").value_or(0),
            .numberOfSubscribers = statistics.numberOfSubscribers.value_or(0),
            .noPuzzlesPlayedWeekly = statistics.noPuzzlesPlayedWeekly.value_or(0),
            .noPuzzlesFinishedWeekly = statistics.noPuzzlesFinishedWeekly.value_or(0),
            .pictureId = entry.number("pictureId").value_or(0),
            .noPuzzlesNewLastWeek = statistics.noPuzzlesNewLastWeek.value_or(0),
            .popularity = statistics.popularity.value_or(0),
            .languages = entry.unescaped("languages"),
            .lastPublication = statistics.lastPublication.value_or(0),
            .popularityHistory = statistics.history,
            .numberOfPlayAllTime = statistics.numberOfPlayAllTime.value_or(0)};
}

template <typename Entry>
std::vector<Entry> decodeProviderEntries(const FormReply& form, Entry (*read)(const FormReply&),
                                         int most = largestInteger)
{
    std::vector<Entry> entries;
    const int count = wholeCount(form, "providersFoundNo", "provider%1id", most);
    for (int index = 0; index < count; ++index)
        readEntry(form, "constructor", index, [&] { entries.push_back(read(form.entry("provider", index))); });
    return entries;
}

PuzzleStatistics readPuzzleStatistics(const FormReply& entry)
{
    return {.id = required(readId(entry, "id"), "id"),
            .avgRatingSum = entry.number("avgRatingSum"),
            .noComments = entry.number("noComments"),
            .noRatings = entry.number("noRatings"),
            .downloadDate = readTime(entry, "downloadDate"),
            .stars = {entry.number("stars1"), entry.number("stars2"), entry.number("stars3"), entry.number("stars4"),
                      entry.number("stars5")}};
}

int readSide(const FormReply& entry, const char* key)
{
    return static_cast<int>(required(within(entry.number(key), 1, PuzzleDocument::largestSide), key));
}

/// The puzzle XML, if a game can be built from it on a grid of the size that the entry states. Its clues are counted
/// into `texts`.
QString readXml(const FormReply& entry, int width, int height, TextLimits& texts)
{
    QString text = entry.unescaped("xml");
    const PuzzleDocument puzzle = decodeIncoming(text);
    if (puzzle.puzzleWidth != width || puzzle.puzzleHeight != height)
        throw DecodeError(QString("its grid of %1 by %2 is not the %3 by %4 stated")
                              .arg(puzzle.puzzleWidth)
                              .arg(puzzle.puzzleHeight)
                              .arg(width)
                              .arg(height));
    for (const WordList* words : {&puzzle.wordsAcross, &puzzle.wordsDown}) {
        for (const auto& word : *words)
            texts.count(word->info(), "a clue");
    }
    return text;
}

/// Cut or filled up to the size of the grid, on which those who draw it rely.
QStringList readThumbnail(const FormReply& entry, int width, int height)
{
    QStringList rows = entry.list("thumbnail");
    rows.resize(height);
    for (QString& row : rows)
        row.resize(width, u'1');
    return rows;
}

/// Refuses a puzzle whose texts, which every game of it shows, are beyond those that an imported file may have.
PuzzleFields readPuzzle(const FormReply& entry, const QString& language)
{
    const PuzzleStatistics statistics = readPuzzleStatistics(entry);
    const int width = readSide(entry, "width");
    const int height = readSide(entry, "height");
    TextLimits texts;
    texts.count(entry.unescaped("title"), "a title");
    texts.count(entry.unescaped("authorname"), "an author");
    texts.count(entry.optionalText("info"), "notes");
    return {.id = statistics.id,
            .xml = readXml(entry, width, height, texts),
            .width = width,
            .height = height,
            .publishDate = required(readTime(entry, "publishDate"), "date"),
            .title = entry.unescaped("title"),
            .type = entry.unescaped("type"),
            .authorname = entry.unescaped("authorname"),
            .difficulty = clampedInteger(entry.number("difficulty").value_or(0), 0, APuzzleObject::hardestDifficulty),
            .language = language,
            .thumbnail = readThumbnail(entry, width, height),
            .avgRating = statistics.avgRatingSum.value_or(0),
            .noComments = statistics.noComments.value_or(0),
            .noRatings = statistics.noRatings.value_or(0),
            .info = entry.optionalText("info"),
            .downloadDate = statistics.downloadDate.value_or(1),
            .stars1 = statistics.stars[0].value_or(0),
            .stars2 = statistics.stars[1].value_or(0),
            .stars3 = statistics.stars[2].value_or(0),
            .stars4 = statistics.stars[3].value_or(0),
            .stars5 = statistics.stars[4].value_or(0),
            .solutionIncluded = entry.flag("solution")};
}

PuzzleEntry readPuzzleEntry(const FormReply& form, int index, const QString& language)
{
    const FormReply puzzle = form.entry("puzzle", index);
    PuzzleEntry entry{readPuzzle(puzzle, language), readProvider(form.entry("provider", index))};
    if (const double drawId = readId(puzzle, "prizeDrawId").value_or(0); drawId != 0) {
        const FormReply draw = form.entry("prizeDraw", index);
        entry.prizedraw = {.id = drawId,
                           .language = language,
                           .info = draw.optionalText("info"),
                           .deadLine = readTime(draw, "deadLine").value_or(0)};
    }
    return entry;
}

struct ScoreKeys {
    QString name;
    QString score;
    QString time;
    QString timestamp;
};

ScoreRow readScoreRow(const FormReply& form, const ScoreKeys& keys)
{
    const QStringList secondsAndFaults = form.text(keys.time).split(listSeparator);
    return {.name = form.text(keys.name),
            .score = form.number(keys.score).value_or(0),
            .faults = FormReply::toNumber(secondsAndFaults.value(1)).value_or(0),
            .seconds = FormReply::toNumber(secondsAndFaults.value(0)).value_or(0),
            .timestamp = readTime(form, keys.timestamp).value_or(0)};
}

/// As the backend's keys are: ASCII letters and digits, such as "puzzle0id".
bool isName(const QString& key)
{
    const auto isLetterOrDigit = [](QChar character) {
        return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z') ||
               (character >= u'0' && character <= u'9');
    };
    return !key.isEmpty() && std::ranges::all_of(key, isLetterOrDigit);
}

} // namespace

void requireKey(const FormReply& form, const char* key)
{
    if (form.isEmpty()) {
        qWarning() << "A reply that is an empty body yields no entries";
        return;
    }
    if (!std::ranges::all_of(form.keys(), isName))
        throw ForeignReply("its keys are no names");
    // While its end is in doubt, a body without its count may have been cut before it; once two replies ended
    // alike, it is whole.
    if (!form.doubt().isEmpty() && (form.isDoubtful(key) || form.textInDoubt(key).isEmpty()))
        throw CutReply("it is a body cut before its " + QString(key));
    if (!form.has(key))
        qWarning() << "A reply without" << key << "yields no entries";
}

Catalogue decodeCatalogue(const FormReply& form)
{
    const QString idKey = "p%1uzzle";
    Catalogue catalogue{.language = form.unescaped("language")};
    const int count = wholeCount(form, "puzzlesFoundNo", idKey);
    for (int index = 0; index < count; ++index) {
        const auto read = [&] { catalogue.ids.push_back(required(readId(form, idKey.arg(index)), "id")); };
        if (readEntry(form, "puzzle", index, read) == Outcome::heldBack) {
            catalogue.isCut = true;
            catalogue.doubtfulId = idOf(form.textInDoubt(idKey.arg(index)));
        }
    }
    return catalogue;
}

std::vector<ProviderFields> decodeProviders(const FormReply& form)
{
    return decodeProviderEntries(form, readProvider, endpoint::entryLimit::providers);
}

/// Unbounded: only the entries of stored constructors, whose number the constructor lists bound, cost more than a
/// look-up.
std::vector<ProviderStatistics> decodeProviderStatistics(const FormReply& form)
{
    return decodeProviderEntries(form, readProviderStatistics);
}

Puzzles decodePuzzles(const FormReply& form)
{
    Puzzles puzzles{.language = form.unescaped("language")};
    for (int index = 0; form.entry("puzzle", index).has("id"); ++index) {
        const auto read = [&] { puzzles.entries.push_back(readPuzzleEntry(form, index, puzzles.language)); };
        if (readEntry(form, "puzzle", index, read) != Outcome::refused)
            continue;
        const FormReply refused = form.entry("puzzle", index);
        if (const auto id = readId(refused, "id"))
            puzzles.refusedIds.push_back(*id);
        if (const auto date = readTime(refused, "publishDate"))
            puzzles.refusedUntil = std::max(puzzles.refusedUntil, *date + 1);
    }
    return puzzles;
}

PuzzleUpdates decodePuzzleStatistics(const FormReply& form)
{
    PuzzleUpdates updates{.language = form.unescaped("language")};
    for (int index = 0; form.entry("puzzle", index).has("id"); ++index)
        readEntry(form, "puzzle", index,
                  [&] { updates.entries.push_back(readPuzzleStatistics(form.entry("puzzle", index))); });
    return updates;
}

Scores decodeScores(const FormReply& form)
{
    Scores scores{.tableId = requiredText(form, "theID")};
    HighScoreTable& table = scores.table;
    table.position = clampedInteger(std::floor(form.number("position").value_or(-1)), -1, largestInteger - 1);
    if (table.position >= 0)
        table.ownRow = readScoreRow(form, {"myName", "myScore", "myTime", "myTimestampy"});

    const int count = boundedCount(form, "cant", "name%1");
    for (int index = 0; index < count; ++index) {
        const QString n = QString::number(index);
        readEntry(form, "score", index, [&] {
            table.rows.push_back(readScoreRow(form, {"name" + n, "score" + n, "time" + n, "timestampy" + n}));
        });
    }
    return scores;
}

Comments decodeComments(const FormReply& form)
{
    Comments list{.puzzleId = requiredText(form, "puzzleId")};
    const int count = boundedCount(form, "cant", "comment%1", endpoint::entryLimit::comments);
    for (int index = 0; index < count; ++index) {
        const QString n = QString::number(index);
        const auto shown = [&](const char* key) {
            return form.unescaped(key + n).left(endpoint::entryLimit::commentTextLength);
        };
        readEntry(form, "comment", index, [&] {
            list.comments.push_back({.name = QString::number(index + 1) + ". " + shown("name"),
                                     .text = shown("comment"),
                                     .time = readTime(form, "time" + n).value_or(0),
                                     .location = shown("location"),
                                     .answer = shown("answer")});
        });
    }
    return list;
}

} // namespace dozu::reply
