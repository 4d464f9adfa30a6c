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

/// A list of entries of a reply, numbered from 0, each of which has the key `idKey` with its number.
struct List {
    const char* kind; ///< An entry, as the log names it.
    QString idKey;
    /// The key that announces how many entries there are; a list without one holds those that came.
    const char* countKey = nullptr;
    int most = largestInteger; ///< Entries after these are left out.
    /// Whether the list takes the place of the one shown, as a high-score table does, rather than bringing entries
    /// each of which is taken on its own, and stays due when it is held back, such as the catalogue's ids.
    bool replacesTheShownList = false;
};

enum class Outcome { taken, heldBack, refused };

/// Reads entry `index` with `read`. The entry that holds the reply's doubtful pair is held back, neither read nor
/// refused, so that it stays due; so is one in which a reply that may be cut ends, if `read` refuses it. Any other
/// that `read` refuses is logged.
Outcome readEntry(const FormReply& form, const char* kind, int index, const std::function<void()>& read)
{
    if (form.holdsDoubt(index))
        return Outcome::heldBack;
    try {
        read();
        return Outcome::taken;
    } catch (const DecodeError& error) {
        if (form.endsIn(index))
            return Outcome::heldBack;
        qWarning() << "The reply's" << kind << index << "was skipped:" << error.what();
        return Outcome::refused;
    }
}

/// Reads each entry of `list` with `read`, and gives what became of each: the one path of every entry of every list.
///
/// A list that announces more entries than it holds was cut off: a reply without a length was cut where it ends,
/// and fails as `CutReply`; a whole one shows what it holds where it `replacesTheShownList`, and is otherwise none of
/// the backend's, since taking in part of such a list, as of a catalogue, would lose the rest for good. An entry held
/// back (see `readEntry`) stays due where each is taken on its own; the list that replaces the one shown would show
/// less than the backend holds, and nothing asks for the entry again, so the reply fails as cut.
std::vector<Outcome> readList(const FormReply& form, const List& list, const std::function<void(int index)>& read)
{
    const int announced =
        list.countKey ? clampedInteger(form.number(list.countKey).value_or(0), 0, largestInteger) : largestInteger;
    int count = 0;
    while (count < announced && form.has(list.idKey.arg(count))) {
        if (count == list.most) {
            qWarning() << "The reply's entries after the first" << list.most << "were left out";
            break;
        }
        ++count;
    }
    if (list.countKey && count < std::min(announced, list.most)) {
        const QString reason = QString("it ends after %1 of the %2 entries it announces").arg(count).arg(announced);
        if (form.mayBeCut())
            throw CutReply(reason);
        if (!list.replacesTheShownList)
            throw ForeignReply(reason);
    }
    std::vector<Outcome> outcomes;
    for (int index = 0; index < count; ++index) {
        outcomes.push_back(readEntry(form, list.kind, index, [&] { read(index); }));
        if (outcomes.back() != Outcome::heldBack)
            continue;
        if (list.replacesTheShownList)
            throw CutReply(QString("it may have been cut in its %1 %2").arg(list.kind).arg(index));
        qWarning() << "The reply may have been cut in its" << list.kind << index << "so it is asked for again";
    }
    return outcomes;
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
    readList(form, {.kind = "constructor", .idKey = "provider%1id", .countKey = "providersFoundNo", .most = most},
             [&](int index) { entries.push_back(read(form.entry("provider", index))); });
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
    const List list{.kind = "puzzle", .idKey = "p%1uzzle", .countKey = "puzzlesFoundNo"};
    Catalogue catalogue{.language = form.unescaped("language")};
    const std::vector<Outcome> outcomes = readList(
        form, list, [&](int index) { catalogue.ids.push_back(required(readId(form, list.idKey.arg(index)), "id")); });
    for (int index = 0; index < std::ssize(outcomes); ++index) {
        if (outcomes[index] == Outcome::heldBack) {
            catalogue.isCut = true;
            catalogue.doubtfulId = idOf(form.textInDoubt(list.idKey.arg(index)));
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
    const std::vector<Outcome> outcomes = readList(form, {.kind = "puzzle", .idKey = "puzzle%1id"}, [&](int index) {
        puzzles.entries.push_back(readPuzzleEntry(form, index, puzzles.language));
    });
    for (int index = 0; index < std::ssize(outcomes); ++index) {
        if (outcomes[index] != Outcome::refused)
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
    readList(form, {.kind = "puzzle", .idKey = "puzzle%1id"},
             [&](int index) { updates.entries.push_back(readPuzzleStatistics(form.entry("puzzle", index))); });
    return updates;
}

Scores decodeScores(const FormReply& form)
{
    Scores scores{.tableId = requiredText(form, "theID")};
    HighScoreTable& table = scores.table;
    table.position = clampedInteger(std::floor(form.number("position").value_or(-1)), -1, largestInteger - 1);
    if (table.position >= 0)
        table.ownRow = readScoreRow(form, {"myName", "myScore", "myTime", "myTimestampy"});

    readList(form, {.kind = "score", .idKey = "name%1", .countKey = "cant", .replacesTheShownList = true},
             [&](int index) {
                 const QString n = QString::number(index);
                 table.rows.push_back(readScoreRow(form, {"name" + n, "score" + n, "time" + n, "timestampy" + n}));
             });
    return scores;
}

Comments decodeComments(const FormReply& form)
{
    Comments list{.puzzleId = requiredText(form, "puzzleId")};
    const List comments{.kind = "comment",
                        .idKey = "comment%1",
                        .countKey = "cant",
                        .most = endpoint::entryLimit::comments,
                        .replacesTheShownList = true};
    readList(form, comments, [&](int index) {
        const QString n = QString::number(index);
        const auto shown = [&](const char* key) {
            return form.unescaped(key + n).left(endpoint::entryLimit::commentTextLength);
        };
        list.comments.push_back({.name = QString::number(index + 1) + ". " + shown("name"),
                                 .text = shown("comment"),
                                 .time = readTime(form, "time" + n).value_or(0),
                                 .location = shown("location"),
                                 .answer = shown("answer")});
    });
    return list;
}

} // namespace dozu::reply
