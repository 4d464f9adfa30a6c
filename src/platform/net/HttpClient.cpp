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

constexpr double patienceMilliseconds = 30'000;

/// A reply that keeps trickling in must not hold its transfer for ever.
constexpr double deadlineMilliseconds = 60'000;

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
    return isSuccess ? HttpReply{.body = reply.readAll()} : HttpReply{.error = QString("HTTP status %1").arg(status)};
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

private:
    struct Order {
        HttpRequest request;
        Completion<HttpReply> completion;
        EventLoop::Work work;
    };
    struct Transfer {
        Order order;
        Timer patience;
        Timer deadline;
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
        Transfer& transfer = m_transfers[reply];
        transfer.order = order;
        transfer.deadline.start(deadlineMilliseconds,
                                [this, reply] { finish(reply, {.error = "the exchange took too long"}); });
        noteProgress(reply);

        QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_network, [this, reply] { noteProgress(reply); });
        QObject::connect(reply, &QNetworkReply::uploadProgress, &m_network, [this, reply] { noteProgress(reply); });
        QObject::connect(reply, &QNetworkReply::readyRead, &m_network, [this, reply] { noteProgress(reply); });
        QObject::connect(reply, &QNetworkReply::finished, &m_network,
                         [this, reply] { finish(reply, outcomeOf(*reply)); });
    }

    /// Refuses a reply as soon as its announced length or what has arrived of it is too long, so that no more of it
    /// is taken in.
    void noteProgress(QNetworkReply* reply)
    {
        const qint64 largest = m_transfers.at(reply).order.request.largestReply;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (std::max(announced, reply->bytesAvailable()) > largest) {
            finish(reply, {.error = QString("the reply is longer than %1 bytes").arg(largest)});
            return;
        }
        m_transfers.at(reply).patience.start(
            patienceMilliseconds, [this, reply] { finish(reply, {.error = "the server did not answer in time"}); });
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

} // namespace dozu
