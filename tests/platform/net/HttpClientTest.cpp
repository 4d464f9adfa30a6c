#include "platform/net/HttpClient.h"

#include "platform/events/EventLoop.h"
#include "platform/time/Clock.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace dozu {
namespace {

/// The test plays the server on a loopback socket, byte by byte.
class HttpClientTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost)); }

    QUrl localUrl() const { return QString("http://127.0.0.1:%1/scores").arg(server.serverPort()); }

    void post(const QUrl& url, qint64 largestReply = HttpRequest().largestReply)
    {
        held += client->post({url, {{"a b", "ü+&=%"}, {"last", "end"}}, largestReply},
                             [this](HttpReply reply) { replies.push_back(std::move(reply)); });
    }

    /// The connection that brings the next request. Qt may open one more than it uses, or keep one open from an
    /// earlier request, so the test listens on all of them. Throws when no request comes.
    QTcpSocket& accept()
    {
        QTcpSocket* requester = nullptr;
        const bool hasCome = EventLoop::runUntil([&] {
            while (server.hasPendingConnections())
                connections.emplace_back(server.nextPendingConnection(), QByteArray());
            for (auto& [socket, bytes] : connections) {
                if ((bytes += socket->readAll()).endsWith("last=end"))
                    requester = socket;
            }
            return requester != nullptr;
        });
        if (!hasCome)
            throw std::runtime_error("No request came");
        std::erase_if(connections, [&](const auto& connection) {
            if (connection.first == requester)
                received = connection.second;
            return connection.first == requester;
        });
        return *requester;
    }

    void answer(const QByteArray& response)
    {
        QTcpSocket& socket = accept();
        socket.write(response.startsWith("HTTP/") ? response : "HTTP/1.0 " + response);
        socket.disconnectFromHost();
    }

    /// Turns the loop at least once, and until the client has counted the body's first `sent` bytes or has ended
    /// the reply: the client's network thread hands over what has come in real time, however long a loaded machine
    /// makes that, while the app's clock stands still.
    bool letArrive(qint64 sent)
    {
        bool hasTurned = false;
        return EventLoop::runUntil(
            [&] { return std::exchange(hasTurned, true) && (!replies.empty() || client->bytesReceived() >= sent); });
    }

    ManualClock clock{0};
    QTcpServer server;
    QByteArray received;
    std::vector<std::pair<QTcpSocket*, QByteArray>> connections;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
    std::vector<HttpReply> replies;
    Subscriptions held;
};

TEST_F(HttpClientTest, PostsAFormAndReportsTheBody)
{
    post(localUrl());
    answer("200 OK\r\nContent-Length: 3\r\n\r\n\x89ok");
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_TRUE(received.startsWith("POST /scores HTTP/1.1\r\n"));
    EXPECT_TRUE(received.contains("application/x-www-form-urlencoded"));
    EXPECT_TRUE(received.endsWith("\r\n\r\na%20b=%C3%BC%2B%26%3D%25&last=end"));
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_FALSE(replies[0].error);
    EXPECT_EQ(replies[0].body, "\x89ok");
}

TEST_F(HttpClientTest, BadAnswersAreErrors)
{
    for (const char* response : {"500 Oops\r\nContent-Length: 2\r\n\r\nno", "200 OK\r\nContent-Length: 9\r\n\r\ncut",
                                 "HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\ncut",
                                 "307 Elsewhere\r\nLocation: http://elsewhere.example/\r\nContent-Length: 0\r\n\r\n"}) {
        replies.clear();
        post(localUrl());
        answer(response);
        ASSERT_TRUE(EventLoop::settle());
        ASSERT_EQ(replies.size(), 1U) << response;
        EXPECT_TRUE(replies[0].error) << response;
    }
}

TEST_F(HttpClientTest, AReplyWithoutALengthEndsWithItsConnection)
{
    // Whether it came whole only its content can tell. So it is with a chunked reply cut off inside a chunk or
    // between two, which Qt takes for whole at times.
    post(localUrl());
    answer("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nlanguage=EN&puzzle0id=1");
    ASSERT_TRUE(EventLoop::settle());
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_FALSE(replies[0].error);
    EXPECT_EQ(replies[0].body, "language=EN&puzzle0id=1");
    EXPECT_TRUE(replies[0].mayBeCut);

    // A length or chunks mark the end, which the HTTP layer then checks. The server closes each connection, so
    // that the client never sends the next request down one that is going.
    for (const char* delimited :
         {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nab",
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n2\r\nab\r\n0\r\n\r\n"}) {
        replies.clear();
        post(localUrl());
        answer(delimited);
        ASSERT_TRUE(EventLoop::settle());
        ASSERT_EQ(replies.size(), 1U) << delimited;
        EXPECT_EQ(replies[0].body, "ab") << delimited;
        EXPECT_FALSE(replies[0].mayBeCut) << delimited;
    }
}

TEST_F(HttpClientTest, RefusesUnsafeAddressesInALaterTurn)
{
    for (const char* url : {"http://backend.example/", "http://127.0.0.1.example/", "file:///etc/hostname", ""})
        post(QUrl(url));
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(EventLoop::settle());
    ASSERT_EQ(replies.size(), 4U);
    for (const HttpReply& reply : replies)
        EXPECT_TRUE(reply.error.value_or("").contains("neither https"));
}

TEST_F(HttpClientTest, GivesUpOnASilentServerButNotOnRequestsStillInLine)
{
    for (int i = 0; i < 7; ++i)
        post(localUrl());
    for (int i = 0; i < 6; ++i)
        accept();
    clock.advance(30'000);
    answer("200 OK\r\nContent-Length: 0\r\n\r\n");
    ASSERT_TRUE(EventLoop::settle());
    ASSERT_EQ(replies.size(), 7U);
    EXPECT_TRUE(replies[5].error.value_or("").contains("in time"));
    EXPECT_FALSE(replies[6].error);
}

TEST_F(HttpClientTest, AReplyFailsForLackOfProgressNeverForTakingLong)
{
    constexpr qint64 kB = 1000;
    const struct {
        const char* link;
        qint64 length;
        qint64 sentBeforeStall; ///< Then nothing more comes.
        qint64 bytesPerStep;
        double step;
        bool arrives;
        double endsAfter; ///< With a reply that fails, reported in the step or two after this.
    } links[] = {
        {"a batch at 2 kB/s", 150 * kB, 150 * kB, 2 * kB, 1'000, true, 0},
        {"the largest real batch at 2 kB/s", 3'500 * kB, 3'500 * kB, 2 * kB, 1'000, true, 0},
        {"a drip of a byte every 5 s", 100 * kB, 100 * kB, 1, 5'000, false, 30'000},
        {"a stall after 50 kB", 100 * kB, 50 * kB, 5 * kB, 5'000, false, 45'000 + 30'000},
    };
    for (const auto& [link, length, sentBeforeStall, bytesPerStep, step, arrives, endsAfter] : links) {
        replies.clear();
        post(localUrl(), 4'000 * kB);
        QTcpSocket& socket = accept();
        socket.write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n");
        double elapsed = 0;
        for (qint64 sent = 0; elapsed < 3'600'000 && replies.empty(); elapsed += step) {
            const qint64 bytes = std::min(bytesPerStep, sentBeforeStall - sent);
            socket.write(QByteArray(bytes, 'x'));
            sent += bytes;
            EventLoop::runUntil([&] { return socket.bytesToWrite() == 0; });
            ASSERT_TRUE(letArrive(sent)) << link;
            clock.advance(step);
        }
        ASSERT_TRUE(EventLoop::runUntil([&] { return !replies.empty(); })) << link;
        EXPECT_EQ(!replies[0].error, arrives) << link << ": " << replies[0].error.value_or("").toStdString();
        EXPECT_EQ(replies[0].body.size(), arrives ? length : 0) << link;
        if (!arrives) {
            EXPECT_GE(elapsed, endsAfter) << link;
            EXPECT_LE(elapsed, endsAfter + 2 * step) << link;
        }
        socket.disconnectFromHost();
    }
}

TEST_F(HttpClientTest, TheLengthOfAReplyIsCheckedAsItArrives)
{
    constexpr qint64 largest = 1000;
    const QByteArray body(largest, 'x');
    const struct {
        const char* head;
        QByteArray body;
        bool isRefused;
    } cases[] = {
        {"Content-Length: 1000", body, false},      {"Content-Length: 1001", "", true},
        {"Content-Length: 100000000000", "", true}, {"Content-Length: 2000", body + 'y', true},
        {"Connection: close", body + 'y', true},
    };
    for (const auto& [head, body, isRefused] : cases) {
        replies.clear();
        post(localUrl(), largest);
        QTcpSocket& socket = accept();
        socket.write("HTTP/1.0 200 OK\r\n" + QByteArray(head) + "\r\n\r\n" + body);
        // The connection stays open, so that only the client can end a reply that is too long.
        ASSERT_TRUE(EventLoop::runUntil([&] { return !replies.empty(); }, std::chrono::seconds(10))) << head;
        EXPECT_EQ(replies[0].error.has_value(), isRefused) << head;
        EXPECT_EQ(replies[0].body.size(), isRefused ? 0 : largest) << head;
        socket.disconnectFromHost();
    }
}

TEST_F(HttpClientTest, HandlerMayDestroyTheClientWithRequestsUnderWay)
{
    post(localUrl());
    accept();
    held += client->post({localUrl(), {{"last", "end"}}}, [&](const HttpReply&) { client.reset(); });
    answer("200 OK\r\nContent-Length: 0\r\n\r\n");
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_FALSE(client);
    EXPECT_TRUE(replies.empty());
}

} // namespace
} // namespace dozu
