#pragma once

#include "games/dozudazodUruzez/backend/protocol/BackendRequest.h"

#include <QUrl>

#include <functional>

namespace dozu {

/// Sends requests to one backend, sealed with the access code and cipher key of this build.
class BackendConnection {
public:
    /// May throw `DecodeError` to refuse the body, or `ForeignReply` to have the request count as failed; it must
    /// not have changed anything by then.
    using ReplyHandler = std::function<void(const QByteArray& body)>;

    /// Each is optional. One of them ends the request: never inside `send`, and never once the connection is gone.
    struct Handlers {
        ReplyHandler onReply;
        std::function<void()> onFailure;  ///< No reply of the backend's came; the cause has been logged.
        std::function<void()> onBadReply; ///< `onReply` refused the body; the reason has been logged.
    };

    explicit BackendConnection(const QUrl& baseUrl);

    void send(const BackendRequest& request, Handlers handlers);

    /// For writes, whose reply is of no interest.
    void send(const BackendRequest& request);

private:
    HttpRequest sealed(const BackendRequest& request) const;

    QString m_baseUrl;
    HttpClient m_http;
    Subscriptions m_outstanding;
};

} // namespace dozu
