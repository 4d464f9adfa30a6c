#include "platform/net/HttpClient.h"

#include "platform/events/Completion.h"
#include "platform/events/EventLoop.h"
#include "platform/time/Timer.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <deque>
#include <map>

namespace dozu {
namespace {

/// A transfer fails when it moves fewer bytes than the floor, both ways together, within a span of the app's clock.
/// A link as slow as 2 kB/s thus brings a reply of any length that the limit allows, while one that stalls or drips
/// a byte every few seconds is given up after about a span.
constexpr qint64 progressFloor = 1024;
constexpr double progressSpan = 30'000;

/// Qt opens no more connections to one host. Further requests wait here, where their time does not run yet.
constexpr std::size_t mostTransfers = 6;

bool isSafe(const QUrl& url)
{
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.isValid() && (url.scheme() == "https" || (url.scheme() == "http" && isLoopback));
}

QByteArray formBody(const std::vector<HttpRequest::Field>& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

HttpReply outcomeOf(QNetworkReply& reply)
{
    if (reply.error() != QNetworkReply::NoError)
        return {.error = reply.errorString()};
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool isSuccess = status >= 200 && status < 300;
    if (!isSuccess)
        return {.error = QString("HTTP status %1").arg(status)};
    const bool isDelimited = reply.hasRawHeader("Content-Length") ||
                             reply.rawHeader("Transfer-Encoding").toLower().contains("chunked") ||
                             reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    return {.body = reply.readAll(), .mayBeCut = !isDelimited};
}

} // namespace

class HttpClient::Impl {
public:
    ~Impl()
    {
        for (const auto& [reply, transfer] : m_transfers)
            reply->disconnect(&m_network);
    }

    void enqueue(const HttpRequest& request, const Completion<HttpReply>& completion)
    {
        const Order order{request, completion};
        if (!isSafe(request.url)) {
            report(order, {.error = "the address is neither https nor on this machine"});
            return;
        }
        m_waiting.push_back(order);
        sendWaiting();
    }

    qint64 bytesReceived() const
    {
        qint64 received = 0;
        for (const auto& [reply, transfer] : m_transfers)
            received += transfer.received;
        return received;
    }

private:
    struct Order {
        HttpRequest request;
        Completion<HttpReply> completion;
        EventLoop::Work work;
    };
    struct Transfer {
        Order order;
        qint64 sent = 0;
        qint64 received = 0;
        qint64 movedWhenSpanBegan = 0;
        Timer span;
        Subscription verdict;
    };

    void sendWaiting()
    {
        while (!m_waiting.empty() && m_transfers.size() < mostTransfers) {
            send(m_waiting.front());
            m_waiting.pop_front();
        }
    }

    void send(const Order& order)
    {
        QNetworkRequest request(order.request.url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        QNetworkReply* reply = m_network.post(request, formBody(order.request.fields));
        m_transfers[reply].order = order;
        beginSpan(reply);

        QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_network, [this, reply] { checkLength(reply); });
        QObject::connect(reply, &QNetworkReply::uploadProgress, &m_network, [this, reply](qint64 sent) {
            m_transfers.at(reply).sent = sent;
            noteProgress(reply);
        });
        // The body is read only once it is whole, so what is buffered is what has come. Unlike the progress
        // signal, which Qt holds back to a few a second, this is told of every piece.
        QObject::connect(reply, &QNetworkReply::readyRead, &m_network, [this, reply] {
            m_transfers.at(reply).received = reply->bytesAvailable();
            noteProgress(reply);
        });
        QObject::connect(reply, &QNetworkReply::finished, &m_network,
                         [this, reply] { finish(reply, outcomeOf(*reply)); });
    }

    void beginSpan(QNetworkReply* reply)
    {
        Transfer& transfer = m_transfers.at(reply);
        transfer.movedWhenSpanBegan = transfer.sent + transfer.received;
        transfer.verdict.reset();
        transfer.span.start(progressSpan, [this, reply] { judgeSpan(reply); });
    }

    /// In a later turn, so that what has arrived meanwhile counts first: after the app was in the background, or
    /// while a test lets much time pass at once, the span may end before the bytes that came in it are read.
    void judgeSpan(QNetworkReply* reply)
    {
        m_transfers.at(reply).verdict = EventLoop::post([this, reply] {
            finish(
                reply,
                {.error =
                     QString("less than %1 bytes came in time, in %2 s").arg(progressFloor).arg(progressSpan / 1000)});
        });
    }

    void noteProgress(QNetworkReply* reply)
    {
        if (!checkLength(reply))
            return;
        const Transfer& transfer = m_transfers.at(reply);
        if (transfer.sent + transfer.received - transfer.movedWhenSpanBegan >= progressFloor)
            beginSpan(reply);
    }

    /// Refuses a reply as soon as its announced length or what has arrived of it is too long, so that no more of it
    /// is taken in. Tells whether the transfer goes on.
    bool checkLength(QNetworkReply* reply)
    {
        const Transfer& transfer = m_transfers.at(reply);
        const qint64 largest = transfer.order.request.largestReply;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (std::max(announced, reply->bytesAvailable()) <= largest)
            return true;
        finish(reply, {.error = QString("the reply is longer than %1 bytes").arg(largest)});
        return false;
    }

    void finish(QNetworkReply* reply, const HttpReply& outcome)
    {
        reply->disconnect(&m_network);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
        report(m_transfers.at(reply).order, outcome);
        m_transfers.erase(reply);
        sendWaiting();
    }

    /// In a turn of its own, so that the handler may destroy the client.
    void report(const Order& order, const HttpReply& outcome)
    {
        if (outcome.error) {
            qWarning() << "The request to" << order.request.url.toDisplayString(QUrl::RemoveQuery)
                       << "failed:" << *outcome.error;
        }
        m_reports += EventLoop::post([completion = order.completion, outcome] { completion.complete(outcome); });
    }

    QNetworkAccessManager m_network;
    std::deque<Order> m_waiting;
    std::map<QNetworkReply*, Transfer> m_transfers;
    Subscriptions m_reports;
};

HttpClient::HttpClient()
    : m_impl(std::make_unique<Impl>())
{
}

HttpClient::~HttpClient() = default;

Subscription HttpClient::post(const HttpRequest& request, std::function<void(HttpReply)> onDone)
{
    Completion<HttpReply> completion;
    Subscription subscription = completion.await(std::move(onDone));
    m_impl->enqueue(request, completion);
    return subscription;
}

void HttpClient::post(const HttpRequest& request)
{
    m_impl->enqueue(request, {});
}

qint64 HttpClient::bytesReceived() const
{
    return m_impl->bytesReceived();
}

} // namespace dozu
