#include "games/dozudazodUruzez/backend/protocol/BackendConnection.h"

#include "dev-backend/DevBackend.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "platform/codec/DecodeError.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace dozu {
namespace {

class BackendConnectionTest : public testing::Test {
protected:
    /// Sends the request and gives how it ended: the length of the body that came, or "failure".
    std::string outcome(const BackendRequest& request)
    {
        std::string ending = "none";
        connection.send(request, {.onReply = [&](const QByteArray& body) { ending = std::to_string(body.size()); },
                                  .onFailure = [&] { ending = "failure"; },
                                  .onBadReply = [&] { ending = "refused"; }});
        EXPECT_TRUE(EventLoop::settle());
        return ending;
    }

    dev::DevBackend server;
    BackendConnection connection{server.url()};
};

TEST_F(BackendConnectionTest, EachKindOfReplyFailsBeyondItsLimit)
{
    const std::pair<BackendRequest, qint64> limits[] = {
        {BackendRequest(endpoint::catalogue), endpoint::replyLimit::catalogue},
        {BackendRequest(endpoint::catalogue).add("puzzleId", 7), endpoint::replyLimit::puzzles},
        {BackendRequest(endpoint::puzzles), endpoint::replyLimit::puzzles},
        {BackendRequest(endpoint::authorImage), endpoint::replyLimit::picture},
        {BackendRequest(endpoint::providers), endpoint::replyLimit::lists},
        {BackendRequest(endpoint::readComments).add("puzzleId", 7), endpoint::replyLimit::lists},
        {BackendRequest(endpoint::readScores), endpoint::replyLimit::small},
        {BackendRequest(endpoint::translate), endpoint::replyLimit::small},
        {BackendRequest(endpoint::writeScore), endpoint::replyLimit::small},
    };
    for (const auto& [request, limit] : limits) {
        const QString& path = request.path();
        server.answerWith(path, QByteArray(limit, 'x'), 1);
        EXPECT_EQ(outcome(request), std::to_string(limit)) << path.toStdString();
        server.answerWith(path, QByteArray(limit + 1, 'x'), 1);
        EXPECT_EQ(outcome(request), "failure") << path.toStdString();
    }
}

TEST_F(BackendConnectionTest, RepliesAreDecodedWhileTheUiThreadTurnsAndTakenInOnIt)
{
    const auto uiThread = std::this_thread::get_id();
    std::atomic<bool> hasUiThreadTurned = false;
    const auto decode = [&](const QByteArray& body) {
        for (int wait = 0; wait < 1000 && !hasUiThreadTurned; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (std::this_thread::get_id() == uiThread || !hasUiThreadTurned)
            throw DecodeError("it was decoded on the UI thread");
        return body.size();
    };
    std::optional<qsizetype> taken;
    const auto take = [&](qsizetype size) {
        EXPECT_EQ(std::this_thread::get_id(), uiThread);
        taken = size;
    };
    server.answerWith(endpoint::readScores, "theID=1", 1);
    connection.send(BackendRequest(endpoint::readScores), {.onReply = {decode, take}});
    ASSERT_TRUE(EventLoop::runUntil([&] { return !server.requests().empty(); }));
    const Subscription turn = EventLoop::post([&] { hasUiThreadTurned = true; });
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_EQ(taken, 7);
}

TEST_F(BackendConnectionTest, EitherStepMayRefuseTheBody)
{
    const auto refuse = [](const auto&) -> QByteArray { throw DecodeError("it is rubbish"); };
    const auto keep = [](const QByteArray& body) { return body; };
    for (const BackendConnection::ReplyHandler& handler :
         {BackendConnection::ReplyHandler(refuse, keep), BackendConnection::ReplyHandler(keep, refuse)}) {
        bool isRefused = false;
        connection.send(BackendRequest(endpoint::readScores),
                        {.onReply = handler, .onBadReply = [&] { isRefused = true; }});
        ASSERT_TRUE(EventLoop::settle());
        EXPECT_TRUE(isRefused);
    }
}

} // namespace
} // namespace dozu
