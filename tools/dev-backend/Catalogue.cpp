#include "dev-backend/Catalogue.h"

#include <algorithm>

namespace dozu::dev {

namespace {

constexpr int fewestRatings = 5;
constexpr std::size_t bestCount = 10;
constexpr double week = 7 * day;

bool passesFilters(const Puzzle& puzzle, const Request& request)
{
    static const QStringList typeOrder{"cryptic", "normal", "prize"};
    const bool ratedWell = puzzle.ratings() < fewestRatings ? request.text("unratedPuzzles") == "1"
                                                            : puzzle.meanRating() >= request.number("minimumRating");
    return ratedWell && puzzle.completion >= request.number("minimumCompletion") &&
           request.list("types").value(typeOrder.indexOf(puzzle.type)) == "1" &&
           request.list("difficulties").value(puzzle.difficulty) == "1" &&
           !request.list("providers").contains(QString::number(puzzle.providerId));
}

void writeDraw(FormWriter& form, const PrizeDraw& draw)
{
    form.number("deadLine", draw.deadline);
    form.escaped("prizeIds", draw.prizeIds.join(u'ü'));
    form.escaped("info", draw.info);
}

} // namespace

Catalogue::Catalogue(Content& content, double now)
    : m_content(content)
    , m_now(now)
{
}

QByteArray Catalogue::providers(const Request& request) const
{
    std::vector<const Provider*> found;
    for (const auto& [id, provider] : m_content.providers) {
        if (!request.parameters.contains("providerID") || request.number("providerID") == id)
            found.push_back(&provider);
    }
    FormWriter form;
    form.number("providersFoundNo", static_cast<double>(found.size()));
    for (int index = 0; const Provider* provider : found) {
        form.beginEntry("provider", index++);
        writeProfile(form, *provider);
    }
    return form.body();
}

QByteArray Catalogue::providerStatistics() const
{
    FormWriter form;
    form.number("providersFoundNo", static_cast<double>(m_content.providers.size()));
    for (int index = 0; const auto& [id, provider] : m_content.providers) {
        form.beginEntry("provider", index++);
        writeStatistics(form, provider);
    }
    return form.body();
}

QByteArray Catalogue::search(const Request& request) const
{
    if (request.parameters.contains("puzzleId"))
        return entries(request.text("language"), {request.text("puzzleId")});

    const auto found =
        request.parameters.contains("providerBest") ? bestOf(request.text("providerBest").toInt()) : inWindow(request);
    FormWriter form;
    form.escaped("language", request.text("language"));
    form.number("puzzlesFoundNo", static_cast<double>(found.size()));
    for (int index = 0; const Puzzle* puzzle : found)
        form.number(QString("p%1uzzle").arg(index++), puzzle->id);
    return form.body();
}

QByteArray Catalogue::puzzles(const Request& request) const
{
    return entries(request.text("language"), request.list("puzzlesIds"));
}

QByteArray Catalogue::puzzleStatistics(const Request& request) const
{
    FormWriter form;
    form.escaped("language", request.text("language"));
    for (int index = 0; const Puzzle* puzzle : find(request.list("puzzlesIds"))) {
        form.beginEntry("puzzle", index++);
        writeStatistics(form, *puzzle);
    }
    return form.body();
}

std::vector<const Puzzle*> Catalogue::find(const QStringList& ids) const
{
    std::vector<const Puzzle*> found;
    for (const QString& id : ids) {
        if (const Puzzle* puzzle = m_content.findPuzzle(id))
            found.push_back(puzzle);
    }
    return found;
}

std::vector<const Puzzle*> Catalogue::inWindow(const Request& request) const
{
    std::vector<const Puzzle*> found;
    for (const auto& [id, puzzle] : m_content.puzzles) {
        if (puzzle.language == request.text("language") && puzzle.publishDate >= request.number("stampBegin") &&
            puzzle.publishDate <= request.number("stampEnd") && passesFilters(puzzle, request))
            found.push_back(&puzzle);
    }
    std::ranges::stable_sort(found, {}, &Puzzle::publishDate);
    return found;
}

std::vector<const Puzzle*> Catalogue::bestOf(int providerId) const
{
    std::vector<const Puzzle*> found;
    for (const auto& [id, puzzle] : m_content.puzzles) {
        if (puzzle.providerId == providerId)
            found.push_back(&puzzle);
    }
    std::ranges::stable_sort(found, std::greater(), &Puzzle::meanRating);
    found.resize(std::min(found.size(), bestCount));
    return found;
}

QByteArray Catalogue::entries(const QString& language, const QStringList& ids) const
{
    FormWriter form;
    form.escaped("language", language);
    for (int index = 0; const Puzzle* puzzle : find(ids)) {
        form.beginEntry("puzzle", index);
        writePuzzle(form, *puzzle);
        form.beginEntry("provider", index);
        writeProfile(form, m_content.providers.at(puzzle->providerId));
        if (puzzle->prizeDraw) {
            form.beginEntry("prizeDraw", index);
            writeDraw(form, *puzzle->prizeDraw);
        }
        ++index;
    }
    return form.body();
}

void Catalogue::writeProfile(FormWriter& form, const Provider& provider) const
{
    writeStatistics(form, provider);
    form.escaped("denotation", provider.name);
    form.escaped("country", provider.country);
    form.escaped("slogan", provider.slogan);
    form.escaped("website", provider.website);
    form.escaped("facebook", provider.facebook);
    form.escaped("twitter", provider.twitter);
    form.escaped("info", provider.info);
    form.number("providerSince", provider.since);
    form.number("pictureId", provider.pictureId);
    form.escaped("languages", provider.language);
}

void Catalogue::writeStatistics(FormWriter& form, const Provider& provider) const
{
    double lastPublication = 0;
    int newLastWeek = 0;
    for (const auto& [id, puzzle] : m_content.puzzles) {
        if (puzzle.providerId == provider.id) {
            lastPublication = std::max(lastPublication, puzzle.publishDate);
            newLastWeek += puzzle.publishDate > m_now - week ? 1 : 0;
        }
    }
    form.number("id", provider.id);
    form.number("sumRatings", provider.ratingSum);
    form.number("noRatings", provider.ratings);
    form.number("puzzlesProvidedNo", provider.puzzlesProvided);
    form.number("numberOfSubscribers", provider.subscribers);
    form.number("noPuzzlesPlayedWeekly", provider.playedWeekly);
    form.number("noPuzzlesFinishedWeekly", provider.finishedWeekly);
    form.number("noPuzzlesNewLastWeek", newLastWeek);
    form.text("popularity", provider.popularityHistory.last());
    form.number("lastPublication", lastPublication);
    form.escaped("history", provider.popularityHistory.join(u'ü'));
    form.number("numberOfPlayAllTime", provider.playedAllTime);
}

void Catalogue::writePuzzle(FormWriter& form, const Puzzle& puzzle) const
{
    const bool withSolution = !puzzle.prizeDraw || puzzle.prizeDraw->deadline < m_now;
    writeStatistics(form, puzzle);
    form.escaped("xml", puzzle.crossword.toXml(withSolution));
    form.text("solution", withSolution ? "true" : "false");
    form.number("width", puzzle.crossword.width());
    form.number("height", puzzle.crossword.height());
    form.number("publishDate", puzzle.publishDate);
    form.escaped("title", puzzle.title);
    form.escaped("type", puzzle.type);
    form.escaped("authorname", m_content.providers.at(puzzle.providerId).name);
    form.number("difficulty", puzzle.difficulty);
    form.escaped("thumbnail", puzzle.crossword.thumbnail().join(u'ü'));
    form.escaped("info", puzzle.notes);
    form.number("prizeDrawId", puzzle.prizeDraw ? puzzle.prizeDraw->id : 0);
}

void Catalogue::writeStatistics(FormWriter& form, const Puzzle& puzzle) const
{
    form.number("id", puzzle.id);
    form.number("avgRatingSum", puzzle.ratingSum());
    form.number("noComments", static_cast<double>(puzzle.comments.size()));
    form.number("noRatings", puzzle.ratings());
    for (int stars = 1; const int count : puzzle.stars)
        form.number("stars" + QString::number(stars++), count);
    form.number("downloadDate", m_now);
}

} // namespace dozu::dev
