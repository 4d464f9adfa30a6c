/*
 * Builds the puzzles, providers and players from JSON embedded in the program and dates them
 * relative to the day of loading. `Content::load` gets each file through `readJson`, and the other
 * helpers turn its values into structs. Absent fields become 0 or empty, while a file that is
 * missing or cannot be parsed throws. `multiply` has to run last, since it copies the puzzles that
 * the map holds by then.
 */
#include "dev-backend/Content.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <numeric>
#include <stdexcept>

// Resources in a static library are linked only when named, and the macro works only outside a namespace.
static void linkContent()
{
    Q_INIT_RESOURCE(dev_content);
}

namespace dozu::dev {

namespace {

// Keeps copies apart from their models: puzzle 12 becomes 1012, then 2012. Model ids must lie less
// than 1000 apart, or a copy could meet a taken id and `emplace` would drop it.
constexpr int idsPerCopy = 1000;

QString dataPath(const QString& name)
{
    linkContent();
    return ":/dev-backend/data/" + name;
}

// A missing file gives an empty array: `picture` passes that on, whereas `readJson` throws, since
// empty input is not valid JSON.
QByteArray readData(const QString& name)
{
    QFile file(dataPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonDocument readJson(const QString& name)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(readData(name), &error);
    if (document.isNull())
        throw std::runtime_error((name + ": " + error.errorString()).toStdString());
    return document;
}

// The detour through QVariant also turns numbers in the array into texts; an absent array gives an
// empty list.
QStringList texts(const QJsonValue& array)
{
    return array.toVariant().toStringList();
}

Provider readProvider(const QJsonValue& json, double today)
{
    return {.id = json["id"].toInt(),
            .name = json["name"].toString(),
            .language = json["language"].toString(),
            .country = json["country"].toString(),
            .slogan = json["slogan"].toString(),
            .info = json["info"].toString(),
            .website = json["website"].toString(),
            .facebook = json["facebook"].toString(),
            .twitter = json["twitter"].toString(),
            .pictureId = json["pictureId"].toInt(),
            .since = today - json["daysSinceJoining"].toInt() * day,
            .puzzlesProvided = json["puzzlesProvided"].toInt(),
            .subscribers = json["subscribers"].toInt(),
            .playedWeekly = json["playedWeekly"].toInt(),
            .finishedWeekly = json["finishedWeekly"].toInt(),
            .playedAllTime = json["playedAllTime"].toInt(),
            .ratingSum = json["ratingSum"].toInt(),
            .ratings = json["ratings"].toInt(),
            .popularityHistory = texts(json["popularityHistory"])};
}

// The answers that serve as clue keys must be in capitals, because `Crossword::toXml` looks clues
// up by the capitals that `entries` returns.
Crossword readCrossword(const QJsonValue& json)
{
    Crossword crossword{.rows = texts(json["grid"]), .solutionKey = json["solutionKey"].toString()};
    const QJsonObject clues = json["clues"].toObject();
    for (const QString& answer : clues.keys())
        crossword.clues.insert(answer, clues[answer].toString());
    return crossword;
}

std::optional<PrizeDraw> readPrizeDraw(const QJsonValue& json, double today)
{
    if (!json.isObject())
        return std::nullopt;
    return PrizeDraw{.id = json["id"].toInt(),
                     .deadline = today + json["daysLeft"].toInt() * day,
                     .prizeIds = texts(json["prizeIds"]),
                     .info = json["info"].toString()};
}

// The comments follow the publish date in array order, 7.3 hours apart, so the third comes after
// 21.9 hours. Each time is rounded to a whole millisecond, but the running sum is not, so rounding
// errors don't add up.
std::vector<Comment> readComments(const QJsonArray& array, double publishDate)
{
    constexpr double interval = 7.3 * hour;
    std::vector<Comment> comments;
    double time = publishDate;
    for (const QJsonValue json : array) {
        time += interval;
        comments.push_back({.name = json["name"].toString(),
                            .location = json["location"].toString(),
                            .text = json["text"].toString(),
                            .answer = json["answer"].toString(),
                            .time = std::round(time)});
    }
    return comments;
}

Puzzle readPuzzle(const QJsonValue& json, double today)
{
    Puzzle puzzle{.id = json["id"].toInt(),
                  .title = json["title"].toString(),
                  .language = json["language"].toString(),
                  .providerId = json["provider"].toInt(),
                  .type = json["type"].toString(),
                  .difficulty = json["difficulty"].toInt(),
                  .publishDate = today - json["daysOld"].toInt() * day,
                  .completion = json["completion"].toDouble(),
                  .notes = json["notes"].toString(),
                  .crossword = readCrossword(json),
                  .prizeDraw = readPrizeDraw(json["prizeDraw"], today)};
    // An index past the end of the list yields an undefined value, so a short or absent list
    // leaves the remaining counts at 0.
    for (int index = 0; int& count : puzzle.stars)
        count = json["stars"][index++].toInt();
    puzzle.comments = readComments(json["comments"].toArray(), puzzle.publishDate);
    return puzzle;
}

void multiply(std::map<int, Puzzle>& puzzles, int count)
{
    // The models are set aside first, because a loop over the growing map would copy copies too.
    // With 30 models and a count of 70, round 1 adds 30 puzzles and round 2 the 10 with the lowest
    // model ids.
    const std::map<int, Puzzle> models = puzzles;
    for (int round = 1; std::ssize(puzzles) < count; ++round) {
        for (auto model = models.begin(); model != models.end() && std::ssize(puzzles) < count; ++model) {
            Puzzle copy = model->second;
            copy.id += round * idsPerCopy;
            copy.title += ' ' + QString::number(round + 1);
            copy.publishDate -= round * day;
            puzzles.emplace(copy.id, copy);
        }
    }
}

} // namespace

int Puzzle::ratings() const
{
    return std::accumulate(stars.begin(), stars.end(), 0);
}

// Weighs each count by its number of stars: {1, 0, 0, 2, 1} gives 1 + 8 + 5 = 14, which over 4
// ratings makes a mean of 3.5.
int Puzzle::ratingSum() const
{
    constexpr std::array values{1, 2, 3, 4, 5};
    return std::inner_product(stars.begin(), stars.end(), values.begin(), 0);
}

double Puzzle::meanRating() const
{
    return ratings() > 0 ? static_cast<double>(ratingSum()) / ratings() : 0;
}

Content Content::load(double now, int puzzleCount)
{
    // Rounds down to midnight UTC, so that loading twice on one day gives the same dates.
    const double today = std::floor(now / day) * day;
    Content content;
    content.players = texts(readJson("players.json").array());
    for (const QJsonArray providers = readJson("providers.json").array(); const QJsonValue json : providers)
        content.providers.emplace(json["id"].toInt(), readProvider(json, today));
    // Every file in this directory is read as a puzzle. Ids have to differ, since `emplace` keeps
    // the first of two.
    for (const QString& name : QDir(dataPath("puzzles")).entryList()) {
        const Puzzle puzzle = readPuzzle(readJson("puzzles/" + name).object(), today);
        content.puzzles.emplace(puzzle.id, puzzle);
    }
    multiply(content.puzzles, puzzleCount);
    return content;
}

QByteArray Content::picture(int pictureId)
{
    return readData(QString("pictures/%1.png").arg(pictureId));
}

Puzzle* Content::findPuzzle(const QString& id)
{
    // Text that is not a number is looked up as id 0. The pointer outlasts later insertions,
    // because a map does not move its elements.
    const auto found = puzzles.find(id.toInt());
    return found == puzzles.end() ? nullptr : &found->second;
}

} // namespace dozu::dev
