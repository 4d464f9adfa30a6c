#pragma once

#include "games/dozudazodUruzez/backend/protocol/BackendRequest.h"
#include "platform/events/Worker.h"

#include <QUrl>

#include <any>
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
        /// A decoded value on its way from the worker to the UI thread.
        using Value = std::any;
        using Decoder = std::function<Value(const QByteArray&)>;

        ReplyHandler() = default;

        /// Takes the bytes in as they came.
        template <std::invocable<const QByteArray&> Take>
        ReplyHandler(Take take) // NOLINT(google-explicit-constructor): a plain handler is a reply handler.
            : ReplyHandler([](const QByteArray& body) { return body; }, std::move(take))
        {
        }

        /// `decode` runs on a worker thread, and must touch nothing but the body. `take` stays on the UI thread, so
        /// that what it holds is copied and freed only there.
        template <std::invocable<const QByteArray&> Decode,
                  std::invocable<const std::invoke_result_t<Decode, const QByteArray&>&> Take>
        ReplyHandler(Decode decode, Take take)
            : m_decode([decode = std::move(decode)](const QByteArray& body) -> Value { return decode(body); })
            , m_take([take = std::move(take)](Value value) {
                using Decoded = std::invoke_result_t<Decode, const QByteArray&>;
                take(std::move(*std::any_cast<Decoded>(&value)));
            })
        {
        }

        explicit operator bool() const { return static_cast<bool>(m_decode); }

        /// The part that goes to the worker.
        Decoder decoder() const { return m_decode; }

        void take(Value value) const { m_take(std::move(value)); }

    private:
        Decoder m_decode;
        std::function<void(Value)> m_take;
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
