#include "dev-backend/Service.h"

#include "dev-backend/Catalogue.h"
#include "dev-backend/LanguageGuess.h"

namespace dozu::dev {

namespace {

QByteArray translate(const Request& request)
{
    FormWriter form;
    form.escaped("result", guessLanguage(request.text("term")));
    form.escaped("cat", request.text("cat"));
    return form.body();
}

std::optional<QByteArray> authorImage(const Request& request)
{
    const QByteArray picture = Content::picture(request.text("authorID").toInt());
    return picture.isEmpty() ? std::nullopt : std::optional(picture);
}

} // namespace

Service::Service(double now, int puzzleCount)
    : m_content(Content::load(now, puzzleCount))
{
}

std::optional<QByteArray> Service::answer(const Request& request, double now)
{
    return write(request, now) ? "result=ok" : read(request, now);
}

std::optional<QByteArray> Service::read(const Request& request, double now)
{
    const Catalogue catalogue(m_content, now);
    if (request.path == "getVeruzizidProviders")
        return catalogue.providers(request);
    if (request.path == "getUpdateVeruzizidProviders")
        return catalogue.providerStatistics();
    if (request.path == "getDozudazodUruzezs")
        return catalogue.search(request);
    if (request.path == "getAllDozudazodUruzezs")
        return catalogue.puzzles(request);
    if (request.path == "getNewUpdateDozudazodUruzezs")
        return catalogue.puzzleStatistics(request);
    if (request.path == "getAuthorImage")
        return authorImage(request);
    if (request.path == "readscore")
        return m_community.readScores(request, now);
    if (request.path == "readComment")
        return m_community.readComments(request);
    if (request.path == "translate")
        return translate(request);
    return std::nullopt;
}

/// Prize entries and subscriptions are accepted and not kept: no endpoint reads them back.
bool Service::write(const Request& request, double now)
{
    if (request.path == "writeresults")
        m_community.writeScore(request, now);
    else if (request.path == "writeRating")
        m_community.writeRating(request);
    else if (request.path == "writeComment")
        m_community.writeComment(request, now);
    else if (request.path == "writeplaystat")
        m_community.writePlayStatistic(request);
    else
        return request.path == "writePrizedraw" || request.path == "writesubscribers";
    return true;
}

} // namespace dozu::dev
