#pragma once

#include "games/dozudazodUruzez/backend/protocol/BackendRequest.h"
#include "platform/events/Worker.h"

#include <QUrl>

#include <concepts>
#include <functional>
#include <type_traits>

namespace dozu {

/// Sends requests to one backend, sealed with the access code and cipher key of this build.
class BackendConnection {
public:
    /// What becomes of a body: it is decoded off the UI thread, and the value is then taken in on it. Either step
    /// may throw `DecodeError` to refuse the body, or `ForeignReply` to have the request count as failed; neither
    /// must have changed anything by then.
    class ReplyHandler {
    public:
        /// What is left to do on the UI thread.
        using TakeIn = std::function<void()>;

        ReplyHandler() = default;

        /// Takes the bytes in as they came.
        template <std::invocable<const QByteArray&> Take>
        ReplyHandler(Take take) // NOLINT(google-explicit-constructor): a plain handler is a reply handler.
            : ReplyHandler([](const QByteArray& body) { return body; }, std::move(take))
        {
        }

        /// `decode` runs on a worker thread, and must touch nothing but the body.
        template <std::invocable<const QByteArray&> Decode,
                  std::invocable<const std::invoke_result_t<Decode, const QByteArray&>&> Take>
        ReplyHandler(Decode decode, Take take)
            : m_decode([decode = std::move(decode), take = std::move(take)](const QByteArray& body) -> TakeIn {
                return [take, value = decode(body)] { take(value); };
            })
        {
        }

        explicit operator bool() const { return static_cast<bool>(m_decode); }

        TakeIn decode(const QByteArray& body) const { return m_decode(body); }

    private:
        std::function<TakeIn(const QByteArray&)> m_decode;
    };

    /// Each is optional. One of them ends the request: never inside `send`, and never once the connection is gone.
    struct Handlers {
        ReplyHandler onReply;
        std::function<void()> onFailure;  ///< No reply of the backend's came; the cause has been logged.
        std::function<void()> onBadReply; ///< `onReply` refused the body; the reason has been logged.
    };

    explicit BackendConnection(const QUrl& baseUrl);

    /// The reply may have as many bytes as `endpoint::largestReplyTo` allows for the request.
    void send(const BackendRequest& request, Handlers handlers);

    /// For writes, whose reply is of no interest.
    void send(const BackendRequest& request);

private:
    HttpRequest sealed(const BackendRequest& request) const;
    void receive(const QString& path, const HttpReply& reply, const Handlers& handlers);

    QString m_baseUrl;
    HttpClient m_http;
    Worker m_decoder;
    Subscriptions m_outstanding;
};

} // namespace dozu
