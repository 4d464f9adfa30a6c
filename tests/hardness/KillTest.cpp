#include "BuildSettings.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "games/dozudazodUruzez/model/PuzzleState.h"
#include "hardness/ChildProgram.h"
#include "hardness/busyApp/BusyApp.h"
#include "platform/events/EventLoop.h"
#include "platform/sql/SqlConnection.h"

#include <gmock/gmock.h>

#include <random>
#include <set>
#include <thread>

namespace dozu {
namespace {

constexpr int killsPerSeries = 25;
constexpr int seriesCount = 8;

/// What a database holds, once it has been found sound.
struct Contents {
    std::set<std::int64_t> puzzleIds;
    int savedSeconds = 0;
};

class Inspector {
public:
    explicit Inspector(const QString& folder)
    {
        const Subscription opening =
            m_connection.open({folder + "/myDB.db", generateDatabaseKey(settings::databasePassword)},
                              [](const std::optional<QString>& error) { EXPECT_FALSE(error); });
        EventLoop::settle();
    }

    Contents inspect()
    {
        EXPECT_EQ(std::get<QString>(rows("PRAGMA integrity_check").at(0).at(0)), "ok");
        EXPECT_EQ(rows("SELECT * FROM options").size(), 1U);
        Contents contents{.savedSeconds = checkedSavedGame()};
        for (const SqlResult::Row& row : rows("SELECT puzzleId, CAST(xml AS TEXT) FROM puzzles")) {
            contents.puzzleIds.insert(std::get<std::int64_t>(row[0]));
            EXPECT_NO_THROW(decodeXML(std::get<QString>(row[1])));
        }
        return contents;
    }

private:
    /// The letters and the play time lie in two tables, and have to come from one save.
    int checkedSavedGame()
    {
        const SqlResult::Row game = rows("SELECT _time, data FROM puzzles JOIN gamestate USING (puzzleId)").at(0);
        const int seconds = static_cast<int>(std::get<std::int64_t>(game[0]));
        const PuzzleState state = PuzzleState::decode(std::get<QByteArray>(game[1]));
        EXPECT_EQ(std::ssize(state.grid), busy::gameSide * busy::gameSide);
        EXPECT_THAT(state.grid,
                    testing::Each(testing::Field(&TableCellState::character, QString(busy::letterOf(seconds)))));
        return seconds;
    }

    std::vector<SqlResult::Row> rows(const QString& query)
    {
        SqlResult result;
        const Subscription reading = m_connection.execute({query}, [&](SqlResult read) { result = std::move(read); });
        EventLoop::settle();
        EXPECT_FALSE(result.error) << query.toStdString();
        return result.rows;
    }

    SqlConnection m_connection;
};

/// Lets the app complete one round of writes, and kills it some way into the next.
void killWhileWriting(const QString& folder, std::mt19937& random)
{
    ChildProgram app("busy-app", {folder});
    QByteArray output;
    while (output.count("writing") < 2) {
        ASSERT_TRUE(app.waitForReadyRead(ChildProgram::patience)) << app.readAllStandardError().toStdString();
        output += app.readAllStandardOutput();
    }
    constexpr int longestRoundInMicroseconds = 40'000;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % longestRoundInMicroseconds));
}

class Kills : public testing::TestWithParam<int> {};

TEST_P(Kills, LeaveEachRowInItsOldOrItsNewState)
{
    const QTemporaryDir folder;
    std::mt19937 random(GetParam());
    Contents before;
    int tornTransactions = 0;
    for (int kill = 0; kill < killsPerSeries && !HasFailure(); ++kill) {
        ASSERT_NO_FATAL_FAILURE(killWhileWriting(folder.path(), random));
        tornTransactions += QFile::exists(folder.filePath("myDB.db-journal")) ? 1 : 0;
        const Contents after = Inspector(folder.path()).inspect();
        EXPECT_GT(after.savedSeconds, before.savedSeconds);
        EXPECT_THAT(after.puzzleIds, testing::IsSupersetOf(before.puzzleIds));
        before = after;
    }
    std::cout << tornTransactions << " kills came inside a transaction\n";
}

INSTANTIATE_TEST_SUITE_P(Series, Kills, testing::Range(0, seriesCount));

} // namespace
} // namespace dozu
