/*
 * Checks how failed requests are offered to the user for a retry, and what happens to them when
 * the user retries, gives up or leaves the dialog unanswered. A failure puts a dialog on the
 * screens and an offer in screens.offered, on which a test calls retry() or giveUp(). The client
 * must then hear through noServerDialogEnded() that the dialog has gone, for only after that may
 * another one appear. The lists that refresh(), settle() and endDialog() return are the screen
 * calls made in that step.
 */
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "support/stores/BackendDriver.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <random>

namespace dozu {
namespace {

// The calls expected of a step that does nothing on the screens but open one dialog.
const QStringList dialog{"dialog"};

class ServerCheckQueueTest : public testing::Test, public BackendDriver {
protected:
    // Plays the end of the dialog's fading. Failures held back until then show up in the calls
    // returned here.
    QStringList endDialog()
    {
        client.noServerDialogEnded();
        return settle();
    }
};

TEST_F(ServerCheckQueueTest, ARetryThatFailsWhileTheDialogFadesIsOfferedWhenItHasEnded)
{
    server.stop();
    EXPECT_EQ(refresh(), dialog);
    screens.offered.retry();
    // The server is still down, so the retry fails at once, but its dialog must wait while the
    // first one is fading.
    EXPECT_EQ(settle(), QStringList());
    EXPECT_EQ(endDialog(), dialog);

    server.start();
    screens.offered.retry();
    // The second retry() of the same offer must have no effect, as the single catalogue request
    // below shows.
    screens.offered.retry();
    EXPECT_THAT(endDialog(), testing::Contains("puzzlesUpdated"));
    EXPECT_EQ(server.requests(endpoint::catalogue).size(), 1U);
}

TEST_F(ServerCheckQueueTest, RubbishInsteadOfACatalogueOrConstructorListIsOfferedForARetry)
{
    // A fixed seed gives the same 512 bytes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray noise(512, 0);
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    // What a public network's login page may send in place of the backend's answer: well-formed
    // text, but no reply.
    const QByteArray portal = R"(<html><head><meta http-equiv="refresh" content="0; url=http://login.example/">)"
                              "</head></html>";
    struct Request {
        const char* path;
        std::function<void()> send;
        QByteArray withoutCount; ///< The backend's, with no entries.
        QStringList taken;       ///< For that reply and for an empty one.
    };
    const Request requests[] = {
        {endpoint::catalogue,
         [this] { client.getNewPuzzles("EN", 0, Clock::now()); },
         "language=EN&p0uzzle=999",
         {"loadedRecent"}},
        {endpoint::providers,
         [this] { client.getProviders(); },
         "provider0id=77&provider0denotation=Ann",
         {"resort providers", "loadedRecent"}},
    };
    for (const auto& [path, send, withoutCount, taken] : requests) {
        for (const QByteArray& rubbish : {noise, portal, QByteArray("&&&=x")}) {
            server.clearRequests();
            // Only the first request gets the rubbish. The retry meets the server's usual reply,
            // hence two requests and no second dialog.
            server.answerWith(path, rubbish, 1);
            send();
            ASSERT_EQ(settle(), dialog) << path << ' ' << rubbish.left(20).toHex().constData();
            screens.offered.retry();
            EXPECT_THAT(endDialog(), testing::Not(testing::Contains("dialog")));
            EXPECT_EQ(server.requests(path).size(), 2U);
        }
        // An empty body or one without a count is a valid reply with no entries: it ends the
        // request at once, with no dialog and no second request.
        for (const QByteArray& nothing : {withoutCount, QByteArray()}) {
            server.clearRequests();
            server.answerWith(path, nothing, 1);
            send();
            EXPECT_EQ(settle(), taken) << path << ' ' << nothing.constData();
            EXPECT_EQ(server.requests(path).size(), 1U);
        }
    }
    // The list named provider 77 but gave no count, so the entry must not have been stored.
    EXPECT_EQ(store.column("SELECT providerId FROM providers WHERE providerId = 77"), QStringList());

    // A batch keeps its own budget of retries.
    server.clearRequests();
    // Two bad replies in a row, then a good one: three requests in all, with no retry() from the
    // user in between.
    server.sendRubbish(endpoint::puzzles, 1);
    server.answerWith(endpoint::puzzles, portal, 1);
    EXPECT_THAT(refresh("DE"), testing::Contains("puzzlesUpdated"));
    EXPECT_NE(puzzle(201, "DE"), nullptr);
    EXPECT_EQ(server.requests(endpoint::puzzles).size(), 3U);
}

TEST_F(ServerCheckQueueTest, CancelDropsTheOfferedTheWaitingAndAllLaterRequests)
{
    server.fail();
    client.getProviders();
    // Two requests have failed by now, yet there is one dialog; the other failure waits its turn.
    EXPECT_EQ(refresh(), dialog);

    screens.cancelled = true;
    screens.offered.giveUp();
    // One call for each of the two dropped requests, so that neither screen update is left
    // waiting.
    EXPECT_EQ(endDialog(), QStringList(2, "loadedRecent"));
    // The cancel lasts: later failures end quietly without a dialog.
    EXPECT_EQ(refresh(), QStringList("loadedRecent"));
}

TEST_F(ServerCheckQueueTest, ADialogClosedWithoutAnAnswerEndsTheRefresh)
{
    server.fail();
    EXPECT_EQ(refresh(), dialog);
    EXPECT_EQ(endDialog(), QStringList("loadedRecent"));
    // Unlike a cancel, an unanswered dialog leaves later requests free to offer a retry.
    EXPECT_EQ(refresh(), dialog);
}

TEST_F(ServerCheckQueueTest, AFailedPrizeEntryIsOfferedEvenAfterACancelAndResentUnchanged)
{
    refresh();
    screens.cancelled = true;
    screens.board = QStringList(9, "ABCDEFGHI");
    server.fail(endpoint::writePrizeDraw, 1);
    client.writePrizeDraw(*puzzle(108), 60);
    EXPECT_EQ(settle(), dialog);

    // The board is emptied before the retry, so equal parameters prove that the first entry was
    // kept and not built anew from the screen.
    screens.board.clear();
    screens.offered.retry();
    EXPECT_EQ(endDialog(), QStringList());
    const auto entries = server.requests(endpoint::writePrizeDraw);
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[1].parameterText, entries[0].parameterText);
}

TEST_F(ServerCheckQueueTest, ACatalogueThatDripsIsOfferedHalfAMinuteAfterItWasAskedFor)
{
    QTcpServer dripping;
    ASSERT_TRUE(dripping.listen(QHostAddress::LocalHost));
    // A second client that talks to the bare socket server below. It shares the screens and stores
    // with the fixture, so its dialog appears in screens.calls.
    BackendHandler patient(QString("http://127.0.0.1:%1/").arg(dripping.serverPort()), screens);
    patient.setStores(store.stores());
    patient.getNewPuzzles("EN", 0, Clock::now());
    ASSERT_TRUE(EventLoop::runUntil([&] { return dripping.hasPendingConnections(); }));
    QTcpSocket& socket = *dripping.nextPendingConnection();
    // The header promises 1000 bytes, but the loop sends at most 35, so the reply can never
    // complete by itself.
    socket.write("HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n");

    // The client may hang up a little after half a minute of the app's clock, and takes a moment of real time to do
    // so; meanwhile the clock stands still, however long the moment, so that the machine's load cannot make the
    // hang-up look late.
    constexpr double drip = 1'000;
    constexpr double latestHangUp = 35'000;
    for (double elapsed = 0; elapsed < latestHangUp && socket.state() == QAbstractSocket::ConnectedState;
         elapsed += drip) {
        // One byte for each second of the app's clock. A limit on silence alone would never strike
        // here; only one counted from the request does.
        socket.write("p");
        // The byte must have left this side before the clock moves on, or the client would face
        // silence instead of a drip.
        ASSERT_TRUE(EventLoop::runUntil([&] { return socket.bytesToWrite() == 0; }));
        // A moment of real time for the client's network thread to hand over the byte.
        EventLoop::runUntil([] { return false; }, std::chrono::milliseconds(2));
        store.clock.advance(drip);
    }
    EXPECT_TRUE(EventLoop::runUntil([&] { return socket.state() != QAbstractSocket::ConnectedState; }))
        << "the client did not hang up";
    EXPECT_TRUE(EventLoop::settle(std::chrono::seconds(10))) << "the catalogue is still under way";
    EXPECT_EQ(screens.calls, dialog);
}

} // namespace
} // namespace dozu
