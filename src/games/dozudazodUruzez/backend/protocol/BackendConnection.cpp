/*
 * Posts sealed requests to one backend and takes each reply through two steps: a worker thread
 * decodes the body, then a continuation either asks again, when the body may have been cut, or
 * hands the outcome to the caller's handlers. `ask` and `receive` form that loop and pass along
 * the last reply's doubt and the number of replies before. What the decoder throws comes back as
 * data in `Decoded`, so that logging and handlers wait until the worker is done.
 */
#include "games/dozudazodUruzez/backend/protocol/BackendConnection.h"

#include "BuildSettings.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/backend/protocol/FormReply.h"
#include "platform/time/Clock.h"

#include <QCryptographicHash>
#include <QDebug>

namespace dozu {

namespace {

/// A reply as far as the worker has taken it: a value to be taken in, refused with a reason, or nothing of that. A
/// foreign body counts as a failed request.
struct Decoded {
    BackendConnection::ReplyHandler::Value value;
    std::optional<QString> refusal;
    bool isForeign = false;
    bool isCut = false;
    QByteArray doubt; ///< Where the body may have been cut.
    bool leavesOutDoubt = false;
};

Decoded decodeBody(const QByteArray& bytes, const FormReply::Ending& ending,
                   const BackendConnection::ReplyHandler::Decoder& decode)
{
    BackendConnection::ReplyHandler::Body body{.bytes = bytes, .ending = ending, .doubt = {}};
    Decoded decoded;
    // The most derived error is caught first: behind `DecodeError`, a cut or foreign reply would
    // count as a refused one and end in `onBadReply`.
    try {
        decoded.value = decode(body);
    } catch (const CutReply& error) {
        decoded = {.refusal = error.what(), .isForeign = true, .isCut = true};
    } catch (const ForeignReply& error) {
        decoded = {.refusal = error.what(), .isForeign = true};
    } catch (const DecodeError& error) {
        decoded = {.refusal = error.what()};
    }
    // Set after the catch blocks, since these replace `decoded` as a whole. A doubt thus outlives
    // a `CutReply` from the decoder, and `receive` can still ask again.
    decoded.doubt = body.doubt;
    decoded.leavesOutDoubt = body.leavesOutDoubt;
    return decoded;
}

void refuse(const QString& path, const QString& reason, bool isForeign, const BackendConnection::Handlers& handlers,
            bool isCut = false)
{
    if (isForeign) {
        if (isCut)
            qWarning().noquote() << "The reply to" << path << "failed, as it came without a length:" << reason;
        else
            qWarning().noquote() << "The reply to" << path << "is none of the backend's:" << reason;
        if (handlers.onFailure)
            handlers.onFailure();
        return;
    }
    qWarning().noquote() << "The reply to" << path << "was refused:" << reason;
    if (handlers.onBadReply)
        handlers.onBadReply();
}

void deliver(const QString& path, bool isFailure, Decoded decoded, const BackendConnection::Handlers& handlers)
{
    if (isFailure) {
        if (handlers.onFailure)
            handlers.onFailure();
        return;
    }
    if (decoded.refusal) {
        refuse(path, *decoded.refusal, decoded.isForeign, handlers, decoded.isCut);
        return;
    }
    if (!decoded.doubt.isEmpty() && !decoded.leavesOutDoubt) {
        refuse(path, "the replies to it differ", true, handlers, true);
        return;
    }
    try {
        // Without a reply handler nothing was decoded and `value` is empty, so there is nothing to
        // take.
        if (handlers.onReply)
            handlers.onReply.take(std::move(decoded.value));
    } catch (const ForeignReply& error) {
        refuse(path, error.what(), true, handlers);
    } catch (const DecodeError& error) {
        refuse(path, error.what(), false, handlers);
    }
}

} // namespace

QByteArray BackendConnection::ReplyHandler::digestInDoubt(const QByteArray& bytes, const FormReply::Ending& ending)
{
    if (!ending.mayBeCut)
        return {};
    QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    // Only the reply just before counts: bodies A, B, A stay in doubt, while A, B, B end it. The
    // first reply has an empty `earlierDoubt`, which equals no digest.
    return digest == ending.earlierDoubt ? QByteArray() : digest;
}

BackendConnection::BackendConnection(const QUrl& baseUrl)
    : m_baseUrl(baseUrl.toString())
{
    // Paths are appended as plain text: a base ending in "/api" would otherwise turn "readscore"
    // into "/apireadscore".
    if (!m_baseUrl.endsWith('/'))
        m_baseUrl += '/';
}

void BackendConnection::send(const BackendRequest& request, Handlers handlers)
{
    ask(request, std::move(handlers), {}, 0);
}

void BackendConnection::ask(const BackendRequest& request, Handlers handlers, const QByteArray& earlierDoubt,
                            int replies)
{
    m_outstanding += m_http.post(sealed(request), [this, request, handlers = std::move(handlers), earlierDoubt,
                                                   replies](const HttpReply& reply) {
        receive(request, reply, handlers, earlierDoubt, replies);
    });
}

void BackendConnection::send(const BackendRequest& request)
{
    m_http.post(sealed(request));
}

HttpRequest BackendConnection::sealed(const BackendRequest& request) const
{
    // Runs anew for each repeat, so every post carries the time at which it was sealed. A
    // "puzzleId" raises the limit for the catalogue alone, from 4 to 16 MiB.
    return {.url = QUrl(m_baseUrl + request.path()),
            .fields = request.seal(settings::accessCode, settings::cipherKey, Clock::now()),
            .largestReply = endpoint::largestReplyTo(request.path().toStdString(), request.has("puzzleId"))};
}

/// Failures pass through the worker as well, so that every outcome is delivered in the order in which it came. Only
/// the body and the decoder go to the worker; the handlers stay here.
void BackendConnection::receive(const BackendRequest& request, const HttpReply& reply, const Handlers& handlers,
                                const QByteArray& earlierDoubt, int replies)
{
    const bool isFailure = reply.error.has_value();
    // The worker gets its own copy of the body, as `reply` is only a reference for the length of
    // this call.
    m_outstanding += m_decoder.run<Decoded>(
        [body = reply.body, ending = FormReply::Ending{reply.mayBeCut, earlierDoubt},
         decode = handlers.onReply.decoder(),
         isFailure] { return isFailure || !decode ? Decoded() : decodeBody(body, ending, decode); },
        [this, request, isFailure, handlers, replies](Decoded decoded) {
            // Checked before any refusal, so a body that failed to decode is also asked for again
            // while in doubt. With `mostReplies` at 3, `replies` of 0 and 1 lead to another post,
            // and 2 is delivered as it is. A failed request has no doubt and is never repeated
            // here.
            if (!decoded.doubt.isEmpty() && replies + 1 < mostReplies) {
                qWarning().noquote() << "The reply to" << request.path()
                                     << "came without a length and may have been cut, so it is asked for again";
                ask(request, handlers, decoded.doubt, replies + 1);
                return;
            }
            deliver(request.path(), isFailure, std::move(decoded), handlers);
        });
}

} // namespace dozu
