/*
 * Checks the life of a single request: the size its reply may have, the thread on which each step
 * runs and the way it ends. A ReplyHandler has two steps, a decoder that turns the body into a
 * value on a worker thread and a taker that receives the value on the UI thread. The test's thread
 * plays the UI thread, so the event loop turns only while a test runs it. Small helper types
 * record where handlers are copied and destroyed, and whether decoded values are copied.
 */
#include "games/dozudazodUruzez/backend/protocol/BackendConnection.h"

#include "dev-backend/DevBackend.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "platform/codec/DecodeError.h"

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace dozu {
namespace {

/// The threads on which copies of a `Witness` were made or ended.
class ThreadLog {
public:
    void note()
    {
        // Notes may come from more than one thread at once if the connection breaks the rule under
        // test, so the log itself must withstand that.
        const std::scoped_lock lock(m_mutex);
        m_threads.push_back(std::this_thread::get_id());
    }

    std::vector<std::thread::id> threads() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_threads;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::thread::id> m_threads;
};

/// Stands for what a handler on the UI thread may hold, such as a record, which must be copied and freed there only.
struct Witness {
    std::shared_ptr<ThreadLog> log;

    explicit Witness(std::shared_ptr<ThreadLog> log)
        : log(std::move(log))
    {
    }
    Witness(const Witness& other)
        : log(other.log)
    {
        log->note();
    }
    // Copies the pointer even when moving, because the moved-from object still calls log->note()
    // in its destructor and would otherwise meet a null pointer.
    Witness(Witness&& other) noexcept
        : log(other.log)
    {
        log->note();
    }
    Witness& operator=(const Witness&) = delete;
    ~Witness() { log->note(); }
};

/// A decoded value that counts how often it is copied.
struct Counted {
    // Shared by all instances and atomic, since a copy could be made on the worker as well as on
    // the UI thread.
    static inline std::atomic<int> copies = 0;

    Counted() = default;
    Counted(const Counted&) { ++copies; }
    // Moves are free and uncounted; only a copy raises the counter.
    Counted(Counted&&) noexcept = default;
    Counted& operator=(const Counted&) = delete;
    ~Counted() = default;
};

class BackendConnectionTest : public testing::Test {
protected:
    /// Sends the request and gives how it ended: the length of the body that came, or "failure".
    std::string outcome(const BackendRequest& request)
    {
        // Stays "none" if no handler is called, which tells a lost request from a failed one. The
        // handlers refer to this local, so the loop has to settle before it goes out of scope.
        std::string ending = "none";
        connection.send(request, {.onReply = [&](const QByteArray& body) { ending = std::to_string(body.size()); },
                                  .onFailure = [&] { ending = "failure"; },
                                  .onBadReply = [&] { ending = "refused"; }});
        EXPECT_TRUE(EventLoop::settle());
        return ending;
    }

    // Must be declared before the connection, which takes the server's address when it is
    // initialised.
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
        // The limit is inclusive. A body of exactly that size arrives whole; one byte more ends as
        // "failure", so it never reaches a decoder that could refuse it.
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
        // Waits up to 1000 * 5 ms = 5 s for the UI thread to turn. If the decoder ran on that
        // thread, it would block the very event it waits for, and the flag would stay false.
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
    // The request must have reached the server before the event is posted.
    ASSERT_TRUE(EventLoop::runUntil([&] { return !server.requests().empty(); }));
    const Subscription turn = EventLoop::post([&] { hasUiThreadTurned = true; });
    ASSERT_TRUE(EventLoop::settle());
    // The length of "theID=1", passed from the decoder to the taker.
    EXPECT_EQ(taken, 7);
}

TEST_F(BackendConnectionTest, OnlyTheDecoderGoesToTheWorkerAndItsValueIsMovedBack)
{
    const auto log = std::make_shared<ThreadLog>();
    bool isTaken = false;
    server.answerWith(endpoint::readScores, "theID=1", 1);
    {
        // The block ends before the loop settles, so the originals are gone by then and the
        // connection's own copy is the last one to be freed.
        const Witness witness(log);
        const auto take = [witness, &isTaken](const Counted&) { isTaken = true; };
        // The decoder captures nothing, whereas the taker holds the witness; a connection that
        // sent the whole handler to the worker would leave a foreign thread in the log.
        connection.send(BackendRequest(endpoint::readScores),
                        {.onReply = {[](const QByteArray&) { return Counted(); }, take}});
    }
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_TRUE(isTaken);
    EXPECT_EQ(Counted::copies, 0);
    const auto threads = log->threads();
    // Each() also accepts an empty list, so without this line a witness that logged nothing would
    // pass.
    EXPECT_FALSE(threads.empty());
    EXPECT_THAT(threads, testing::Each(std::this_thread::get_id()));
}

TEST_F(BackendConnectionTest, EitherStepMayRefuseTheBody)
{
    // Generic, so that it fits either step, with a named return type because a body that only
    // throws would give void.
    const auto refuse = [](const auto&) -> QByteArray { throw DecodeError("it is rubbish"); };
    const auto keep = [](const QByteArray& body) { return body; };
    // First the decoder throws, then the taker, after a decoder that succeeded. Both must end in
    // onBadReply.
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
