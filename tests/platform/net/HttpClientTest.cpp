#include "platform/net/HttpClient.h"

#include "platform/events/EventLoop.h"
#include "platform/time/Clock.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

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

    QTcpSocket& accept()
    {
        EventLoop::runUntil([&] { return server.hasPendingConnections(); });
        QTcpSocket& socket = *server.nextPendingConnection();
        received.clear();
        EventLoop::runUntil([&] { return (received += socket.readAll()).endsWith("last=end"); });
        return socket;
    }

    void answer(const QByteArray& response)
    {
        QTcpSocket& socket = accept();
        socket.write("HTTP/1.0 " + response);
        socket.disconnectFromHost();
    }

    /// Lets the client take in what has arrived.
    static void turnOnce()
    {
        bool turned = false;
        const Subscription turn = EventLoop::post([&] { turned = true; });
        EventLoop::runUntil([&] { return turned; });
    }

    ManualClock clock{0};
    QTcpServer server;
    QByteArray received;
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
                                 "307 Elsewhere\r\nLocation: http://elsewhere.example/\r\nContent-Length: 0\r\n\r\n"}) {
        replies.clear();
        post(localUrl());
        answer(response);
        ASSERT_TRUE(EventLoop::settle());
        ASSERT_EQ(replies.size(), 1U) << response;
        EXPECT_TRUE(replies[0].error) << response;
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

TEST_F(HttpClientTest, GivesUpOnAReplyThatDripsAMinuteAfterItsStart)
{
    // Drips far more often than the inactivity time-out, so that only the deadline can end the exchange.
    constexpr double drip = 10;
    post(localUrl());
    QTcpSocket& socket = accept();
    socket.write("HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n");
    double elapsed = 0;
    for (; elapsed < 90'000 && replies.empty(); elapsed += drip) {
        socket.write("x");
        EventLoop::runUntil([&] { return socket.bytesToWrite() == 0; });
        turnOnce();
        clock.advance(drip);
    }
    ASSERT_EQ(replies.size(), 1U) << "still waiting after " << elapsed << " ms";
    EXPECT_TRUE(replies[0].error);
    EXPECT_GE(elapsed, 60'000 - drip) << "ended before its deadline";
    EXPECT_LE(elapsed, 60'000 + drip) << "reported in the turn after the deadline";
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
