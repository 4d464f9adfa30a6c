#pragma once

#include "games/dozudazodUruzez/backend/protocol/BackendRequest.h"
#include "games/dozudazodUruzez/backend/protocol/FormReply.h"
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
        /// A body as the worker reads it. The decoder sets `doubt` when the body may have been cut: a form's to the
        /// pair that it may have been cut in, which the form's decoder leaves out; any other's to a digest of it all.
        struct Body {
            const QByteArray& bytes;
            const FormReply::Ending& ending;
            QByteArray doubt;
            bool leavesOutDoubt = false;
        };
        using Decoder = std::function<Value(Body&)>;

        ReplyHandler() = default;

        /// Takes the bytes in as they came.
        template <std::invocable<const QByteArray&> Take>
        ReplyHandler(Take take) // NOLINT(google-explicit-constructor): a plain handler is a reply handler.
            : ReplyHandler([](const QByteArray& body) { return body; }, std::move(take))
        {
        }

        /// `decode` runs on a worker thread, and must touch nothing but the body: its bytes, or, for a decoder of
        /// a `FormReply`, the form. `take` stays on the UI thread, so that what it holds is copied and freed only
        /// there.
        template <typename Decode, typename Take>
            requires std::invocable<Decode, const FormReply&> || std::invocable<Decode, const QByteArray&>
        ReplyHandler(Decode decode, Take take)
            : m_decode([decode = std::move(decode)](Body& body) -> Value {
                if constexpr (std::invocable<Decode, const FormReply&>) {
                    const FormReply form(body.bytes, body.ending);
                    body.doubt = form.doubt();
                    body.leavesOutDoubt = true;
                    return decode(form);
                } else {
                    body.doubt = digestInDoubt(body.bytes, body.ending);
                    return decode(body.bytes);
                }
            })
            , m_take([take = std::move(take)](Value value) {
                using Decoded = typename std::conditional_t<std::invocable<Decode, const FormReply&>,
                                                            std::invoke_result<Decode, const FormReply&>,
                                                            std::invoke_result<Decode, const QByteArray&>>::type;
                take(std::move(*std::any_cast<Decoded>(&value)));
            })
        {
        }

        explicit operator bool() const { return static_cast<bool>(m_decode); }

        /// The part that goes to the worker.
        Decoder decoder() const { return m_decode; }

        void take(Value value) const { m_take(std::move(value)); }

    private:
        /// A body that is no form is in doubt as a whole when it came without a length, unless the reply before to
        /// the same request brought the same bytes.
        static QByteArray digestInDoubt(const QByteArray& bytes, const FormReply::Ending& ending);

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
    /// A reply that came without a length is asked for again while the pair it ends with is in doubt, up to this
    /// many replies in all: the same pair twice is no cut. The handlers see only the last: a form with its doubtful
    /// entry left out, or, for a body that is no form and still in doubt, a failure.
    static constexpr int mostReplies = 3;

    /// `earlierDoubt` is the doubtful pair of the reply before, to the same request; `replies` counts those before.
    void ask(const BackendRequest& request, Handlers handlers, const QByteArray& earlierDoubt, int replies);
    HttpRequest sealed(const BackendRequest& request) const;
    void receive(const BackendRequest& request, const HttpReply& reply, const Handlers& handlers,
                 const QByteArray& earlierDoubt, int replies);

    QString m_baseUrl;
    HttpClient m_http;
    Worker m_decoder;
    Subscriptions m_outstanding;
};

} // namespace dozu
