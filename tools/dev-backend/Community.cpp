#include "dev-backend/Community.h"

#include "dev-backend/FormWriter.h"

#include <algorithm>
#include <cmath>

namespace dozu::dev {

namespace {

constexpr int shownPlaces = 10;

/// What the app awards for a game without a mistake, so that made-up scores can be beaten by playing well.
double flawlessScore(int seconds)
{
    return 651111111 / (0.2 * seconds + 330);
}

} // namespace

Community::Community(Content& content)
    : m_content(content)
{
}

QByteArray Community::readScores(const Request& request, double now)
{
    const std::vector<Score>& scores = table(request.text("theID"), now);
    const auto own = std::ranges::find(scores, request.text("findIP"), &Score::userId);
    const int count = std::min(static_cast<int>(scores.size()), shownPlaces);

    FormWriter form;
    form.text("theID", request.text("theID"));
    form.number("cant", count);
    form.number("position", own == scores.end() ? -1 : static_cast<int>(own - scores.begin()));
    if (own != scores.end()) {
        form.text("myName", own->name);
        form.number("myScore", own->score);
        form.text("myTime", own->time);
        form.number("myTimestampy", own->timestamp);
    }
    for (int place = 0; place < count; ++place) {
        const QString index = QString::number(place);
        form.text("name" + index, scores[place].name);
        form.number("score" + index, scores[place].score);
        form.text("time" + index, scores[place].time);
        form.number("timestampy" + index, scores[place].timestamp);
    }
    return form.body();
}

QByteArray Community::readComments(const Request& request) const
{
    const Puzzle* puzzle = m_content.findPuzzle(request.text("puzzleId"));
    const std::vector<Comment> comments = puzzle ? puzzle->comments : std::vector<Comment>();

    FormWriter form;
    form.text("puzzleId", request.text("puzzleId"));
    form.number("cant", static_cast<double>(comments.size()));
    for (int position = 0; const Comment& comment : comments) {
        const QString index = QString::number(position++);
        form.escaped("name" + index, comment.name);
        form.escaped("comment" + index, comment.text);
        form.number("time" + index, comment.time);
        form.escaped("location" + index, comment.location);
        form.escaped("answer" + index, comment.answer);
    }
    return form.body();
}

void Community::writeScore(const Request& request, double now)
{
    const Score entry{request.text("userID"), request.text("name"), request.number("score"), request.text("timePlayed"),
                      now};
    std::vector<Score>& scores = table(request.text("theID"), now);
    const auto own = std::ranges::find(scores, entry.userId, &Score::userId);
    if (own == scores.end())
        scores.push_back(entry);
    else if (entry.score > own->score)
        *own = entry;
    std::ranges::stable_sort(scores, std::greater(), &Score::score);
}

void Community::writeRating(const Request& request)
{
    Puzzle* puzzle = m_content.findPuzzle(request.text("puzzleId"));
    const int stars = request.text("score").toInt();
    if (!puzzle || stars < 1 || stars > std::ssize(puzzle->stars))
        return;
    if (const int earlier = std::exchange(m_starsByPuzzleAndUser[{puzzle->id, request.text("userID")}], stars))
        countRating(*puzzle, earlier, -1);
    countRating(*puzzle, stars, 1);
}

void Community::writeComment(const Request& request, double now)
{
    if (Puzzle* puzzle = m_content.findPuzzle(request.text("puzzleId")))
        puzzle->comments.push_back(
            {.name = request.text("name"), .location = "Nearby", .text = request.text("comment"), .time = now});
}

void Community::writePlayStatistic(const Request& request)
{
    const Puzzle* puzzle = m_content.findPuzzle(request.text("puzzleId"));
    if (!puzzle)
        return;
    Provider& provider = m_content.providers.at(puzzle->providerId);
    if (request.text("finished") == "true") {
        ++provider.finishedWeekly;
    } else {
        ++provider.playedWeekly;
        ++provider.playedAllTime;
    }
}

std::vector<Community::Score>& Community::table(const QString& id, double now)
{
    const auto [found, isNew] = m_tables.try_emplace(id);
    if (const Puzzle* puzzle = m_content.findPuzzle(id.section("hint", 1)); puzzle && isNew)
        found->second = madeUpScores(*puzzle, !id.contains("nohint"), now);
    return found->second;
}

std::vector<Community::Score> Community::madeUpScores(const Puzzle& puzzle, bool withHints, double now) const
{
    constexpr double hintPenalty = 0.9;
    constexpr double faultPenalty = 0.98;
    constexpr int mostEntries = 12;
    const int count = std::min(puzzle.ratings(), withHints ? mostEntries / 2 : mostEntries);
    const int fastest = puzzle.crossword.width() * puzzle.crossword.height() * (puzzle.difficulty + 3) / 4;

    std::vector<Score> scores;
    for (int place = 0; place < count; ++place) {
        const QString name =
            m_content.players[(puzzle.id + place + (withHints ? count : 0)) % m_content.players.size()];
        const int seconds = fastest + fastest * place * (place + 5) / 40;
        const int faults = place / 3;
        const double score = flawlessScore(seconds) * std::pow(faultPenalty, faults) * (withHints ? hintPenalty : 1);
        scores.push_back({.userId = "player " + name,
                          .name = name,
                          .score = std::round(score),
                          .time = QString("%1ü%2").arg(seconds).arg(faults),
                          .timestamp = std::round(std::lerp(now, puzzle.publishDate, (place + 1.0) / (count + 1)))});
    }
    return scores;
}

void Community::countRating(Puzzle& puzzle, int stars, int change)
{
    puzzle.stars.at(stars - 1) += change;
    Provider& provider = m_content.providers.at(puzzle.providerId);
    provider.ratings += change;
    provider.ratingSum += change * stars;
}

} // namespace dozu::dev
