/*
 * Runs statements against an encrypted database file in a temporary folder and checks what is
 * stored, what is reported and when. Statements are queued on a connection, and their results
 * reach the callbacks as the event loop turns. Units queued in the same turn share a transaction,
 * yet a failing statement undoes just its own unit, while a full disk or a failed commit undoes
 * the writes of them all. Some tests read the file from outside, raw or through the sqlcipher
 * program, to see what really reached it.
 */
#include "platform/sql/SqlConnection.h"

#include "platform/device/Files.h"
#include "platform/events/EventLoop.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace dozu {
namespace {

using testing::ElementsAre;

class SqlConnectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(reopen("abc"), std::nullopt);
        ASSERT_FALSE(query({"CREATE TABLE t (id INTEGER PRIMARY KEY, v)"}).error);
    }

    std::optional<QString> reopen(const QString& password)
    {
        // The initial text stands for an error, so a callback that never comes fails the test
        // instead of passing as success.
        std::optional<QString> outcome = "no answer";
        // The new connection is built before the old one is destroyed, and the old one finishes
        // its queue then. Only afterwards is the file opened again.
        connection = std::make_unique<SqlConnection>();
        held += connection->open({path, generateDatabaseKey(password)}, [&](auto error) { outcome = error; });
        EventLoop::settle();
        return outcome;
    }

    SqlResult query(const SqlStatement& statement)
    {
        SqlResult outcome{.error = "no answer"};
        held += connection->execute(statement, [&](SqlResult result) { outcome = std::move(result); });
        // The callback writes to a local variable, so the answer has to arrive before this
        // returns.
        EventLoop::settle();
        return outcome;
    }

    static SqlStatement insert(std::int64_t id, SqlValue value = {})
    {
        // Values are bound, not written into the statement, so quotes in them do no harm.
        return {"INSERT INTO t VALUES (:id, :v)", {{":id", id}, {":v", std::move(value)}}};
    }

    /// Notes in `successes` how it went.
    void queue(std::vector<SqlStatement> statements)
    {
        // Leaves the event loop alone, so that several calls in a row fall into the same turn.
        held += connection->executeAtomically(std::move(statements),
                                              [this](const SqlResult& result) { successes.push_back(!result.error); });
    }

    std::vector<std::int64_t> storedIds()
    {
        std::vector<std::int64_t> ids;
        for (const auto& row : query({"SELECT id FROM t"}).rows)
            ids.push_back(std::get<std::int64_t>(row[0]));
        return ids;
    }

    QByteArray shellOutput(const QString& commands) const
    {
        QProcess shell;
        // Error messages come with the output, so that a test can look for them too.
        shell.setProcessChannelMode(QProcess::MergedChannels);
        shell.start("sqlcipher", {path, commands});
        shell.waitForFinished();
        return shell.readAll();
    }

    // Declared first and so destroyed last: the connection has closed its file before the folder
    // is deleted.
    QTemporaryDir folder;
    QString path = folder.filePath("é test.db");
    std::unique_ptr<SqlConnection> connection;
    Subscriptions held;
    std::vector<bool> successes;
};

TEST_F(SqlConnectionTest, KeepsEveryStorageClass)
{
    // These cover an integer beyond 32 bits, text that would break out of a quoted literal, a blob
    // with a zero byte inside, and an empty text and an empty blob, which must not come back as
    // NULL or as each other.
    const std::vector<SqlValue> values{std::monostate(), std::int64_t{1} << 40, 1.5,         QString("ñ'); --"),
                                       QString(""),      QByteArray("a\0b", 3), QByteArray()};
    for (int id = 0; id < std::ssize(values); ++id)
        connection->execute(insert(id, values[id]));
    // Statements run in the order they were queued, so this one sees the inserts before it.
    const SqlResult result = query({"SELECT v FROM t"});
    EXPECT_EQ(result.columns, QStringList{"v"});
    ASSERT_EQ(result.rows.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_TRUE(result.rows[i][0] == values[i]) << i;
}

TEST_F(SqlConnectionTest, ReadsTheRowsOfAStatementThatSucceedsOffTheUiThread)
{
    connection->execute(insert(1, QString("row")));
    std::vector<std::thread::id> readers;
    const auto reading = [&readers](const QString& text) {
        SqlStatement statement{text};
        // This runs on the connection's thread, while the vector is read on the test's thread only
        // after the loop has settled.
        statement.readRows = [&readers](const SqlResult& result) -> std::any {
            readers.push_back(std::this_thread::get_id());
            return std::get<QString>(result.rows.at(0).at(0)) + " read";
        };
        return statement;
    };

    const SqlResult read = query(reading("SELECT v FROM t"));
    ASSERT_EQ(readers.size(), 1U);
    EXPECT_NE(readers.front(), std::this_thread::get_id());
    EXPECT_EQ(std::any_cast<QString>(read.read), "row read");
    EXPECT_EQ(read.rows.size(), 1U) << "the rows stay";

    const SqlResult failed = query(reading("SELECT missing FROM t"));
    EXPECT_TRUE(failed.error);
    EXPECT_FALSE(failed.read.has_value());
    // The reader was not called for the failed statement, so the count stays at one.
    EXPECT_EQ(readers.size(), 1U);
}

TEST_F(SqlConnectionTest, FailureUndoesOnlyItsOwnUnit)
{
    queue({insert(1)});
    queue({insert(1)});
    // The second insert repeats an id, so row 2 is undone and row 3 never stored.
    queue({insert(2), insert(1), insert(3)});
    // A parameter without a value is an error, not a NULL.
    queue({{"INSERT INTO t VALUES (4, :unbound)"}});
    // A text may hold one statement only, and neither half of this one takes effect.
    queue({{"INSERT INTO t VALUES (5, 0); DELETE FROM t"}});
    queue({{"nonsense"}});
    queue({insert(6), insert(7)});
    // Nothing is reported before the loop turns, which storedIds does next.
    EXPECT_TRUE(successes.empty());
    EXPECT_THAT(storedIds(), ElementsAre(1, 6, 7));
    EXPECT_THAT(successes, ElementsAre(true, false, false, false, false, false, true));
}

/// The writes of a turn land together or not at all; its reads still read, as a full disk lets them.
TEST_F(SqlConnectionTest, FullDatabaseFailsTheWritesOfTheWholeTransactionButNotItsReads)
{
    // This settles the loop, so row 1 is committed on its own before the database is made too
    // small.
    query(insert(1));
    query({"PRAGMA max_page_count = 10"});
    queue({insert(2)});
    // Ten pages cannot hold this blob. Rows 2 and 4 would fit, but they share its transaction and
    // fail with it.
    queue({insert(3, QByteArray(50'000, 'x'))});
    queue({{"SELECT id FROM t"}});
    queue({insert(4)});
    EventLoop::settle();
    EXPECT_THAT(successes, ElementsAre(false, false, true, false));
    // The failure does not stick: a small write in a later turn succeeds under the same limit.
    EXPECT_FALSE(query(insert(5)).error);
    EXPECT_THAT(storedIds(), ElementsAre(1, 5));
}

TEST_F(SqlConnectionTest, FailedCommitIsReportedToAllAndDamagesNothing)
{
    query(insert(1));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; the hard one stays, so that the usual value can be restored
    // afterwards.
    const rlimit tight{20'000, usual.rlim_max};
    // A write past the limit raises this signal, which would end the process by default. Ignored,
    // it lets the write fail with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The deletion itself could succeed, but it is reported as failed because the commit it shares
    // fails. Row 1 is therefore still there.
    queue({{"DELETE FROM t"}});
    queue({insert(2, QByteArray(50'000, 'x'))});
    EventLoop::settle();
    // Limit and handler hold for the whole process, so both are restored before anything else
    // writes to a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(successes, ElementsAre(false, false));
    EXPECT_THAT(storedIds(), ElementsAre(1));
    EXPECT_TRUE(query({"PRAGMA integrity_check"}).rows.at(0).at(0) == SqlValue(QString("ok")));
}

TEST_F(SqlConnectionTest, DestructionFinishesQueuedWritesWithoutReporting)
{
    held += connection->execute(insert(1), [&](const SqlResult&) {
        queue({insert(3)});
        // The connection is destroyed inside its own callback, with rows 2 and 3 still queued.
        // Both are written, but their callbacks stay silent.
        connection.reset();
    });
    queue({insert(2)});
    EventLoop::settle();
    ASSERT_EQ(reopen("abc"), std::nullopt);
    EXPECT_THAT(storedIds(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(successes.empty());
}

TEST_F(SqlConnectionTest, AnExitFinishesWhatIsQueuedWithoutTheEventLoop)
{
    queue({insert(1)});
    queue({insert(2)});
    SqlConnection::finishEveryQueue();
    // Another process sees both rows although the loop has not turned and the connection is still
    // open.
    EXPECT_EQ(shellOutput("PRAGMA key='ba7816bf8f01cfea414140de5dae2223'; SELECT id FROM t;"), "1\n2\n");
    EXPECT_TRUE(successes.empty());
}

TEST_F(SqlConnectionTest, OpensOnlyWithTheKey)
{
    query(insert(1, QString("clue text")));
    const QByteArray content = readFile(path);
    EXPECT_FALSE(content.contains("clue text"));

    // An outcome that holds a value is an error, so true means here that opening failed.
    // Statements sent afterwards fail as well and leave the file unchanged to the byte.
    EXPECT_TRUE(reopen("wrong"));
    EXPECT_TRUE(query(insert(2)).error);
    EXPECT_EQ(readFile(path), content);

    // The key is the first half of SHA-256("abc").
    EXPECT_EQ(shellOutput("PRAGMA key='ba7816bf8f01cfea414140de5dae2223'; SELECT v FROM t;"), "clue text\n");
    EXPECT_TRUE(shellOutput("SELECT v FROM t;").contains("not a database"));
}

} // namespace
} // namespace dozu
