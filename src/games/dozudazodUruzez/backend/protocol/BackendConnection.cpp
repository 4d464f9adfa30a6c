#include "games/dozudazodUruzez/backend/protocol/BackendConnection.h"

#include "BuildSettings.h"
#include "games/dozudazodUruzez/backend/protocol/FormReply.h"
#include "platform/time/Clock.h"

#include <QDebug>

namespace dozu {

namespace {

void deliver(const QString& path, const HttpReply& reply, const BackendConnection::Handlers& handlers)
{
    if (reply.error) {
        if (handlers.onFailure)
            handlers.onFailure();
        return;
    }
    try {
        if (handlers.onReply)
            handlers.onReply(reply.body);
    } catch (const ForeignReply& error) {
        qWarning().noquote() << "The reply to" << path << "is none of the backend's:" << error.what();
        if (handlers.onFailure)
            handlers.onFailure();
    } catch (const DecodeError& error) {
        qWarning().noquote() << "The reply to" << path << "was refused:" << error.what();
        if (handlers.onBadReply)
            handlers.onBadReply();
    }
}

} // namespace

BackendConnection::BackendConnection(const QUrl& baseUrl)
    : m_baseUrl(baseUrl.toString())
{
    if (!m_baseUrl.endsWith('/'))
        m_baseUrl += '/';
}

void BackendConnection::send(const BackendRequest& request, Handlers handlers)
{
    m_outstanding += m_http.post(sealed(request), [path = request.path(), handlers = std::move(handlers)](
                                                      const HttpReply& reply) { deliver(path, reply, handlers); });
}

void BackendConnection::send(const BackendRequest& request)
{
    m_http.post(sealed(request));
}

HttpRequest BackendConnection::sealed(const BackendRequest& request) const
{
    return {QUrl(m_baseUrl + request.path()), request.seal(settings::accessCode, settings::cipherKey, Clock::now())};
}

} // namespace dozu
