#include "games/dozudazodUruzez/model/PuzzleState.h"
#include "hardness/ChildProgram.h"
#include "hardness/storeWriter/Writer.h"
#include "platform/sql/Database.h"

#include <gmock/gmock.h>

#include <random>
#include <thread>

namespace dozu {
namespace {

using Rows = std::vector<SqlResult::Row>;

constexpr int series = 8;
constexpr int killsPerSeries = 25;
constexpr int longestLifeMicroseconds = 200'000;

class Kills : public testing::TestWithParam<int> {
protected:
    void open()
    {
        const auto error = database.emplace().open(writer::databaseIn(folder.path()));
        ASSERT_FALSE(error) << error->toStdString();
    }

    Rows query(const QString& text)
    {
        const SqlResult result = database->runTransaction({{SqlStatement{text}}}).front();
        if (result.error)
            throw std::runtime_error(result.error->toStdString());
        return result.rows;
    }

    /// Without their ids, since each import gets a new one.
    Rows puzzles()
    {
        return query(
            "SELECT title, authorname, replace(xml, puzzleId, ''), thumbnail, width, height, imported FROM puzzles");
    }

    /// Gives the number of the last save that the writer reported as written.
    int killWriterAfter(std::chrono::microseconds life)
    {
        ChildProgram process("store-writer", {folder.path(), "1000000"});
        EXPECT_TRUE(process.waitForReadyRead(ChildProgram::patience));
        std::this_thread::sleep_for(life);
        process.kill();
        process.waitForExit();
        EXPECT_EQ(process.readAllStandardError().toStdString(), "");
        return process.readAllStandardOutput().trimmed().split('\n').last().toInt();
    }

    void expectWholeGame(int lastReported)
    {
        const Rows games = query("SELECT _time, data FROM gamestate JOIN puzzles USING (puzzleId)");
        ASSERT_EQ(games.size(), 1U);
        const int number = static_cast<int>(std::get<std::int64_t>(games[0][0]));
        EXPECT_THAT(number, testing::AnyOf(lastReported, lastReported + 1));
        EXPECT_EQ(std::get<QByteArray>(games[0][1]), PuzzleState::createNew(writer::boardOfSave(number)).encode());
    }

    QTemporaryDir folder;
    std::optional<Database> database;
};

TEST_P(Kills, LeaveEveryRowInItsOldOrItsNewState)
{
    ASSERT_EQ(ChildProgram("store-writer", {folder.path(), "1"}).waitForExit(), 0);
    ASSERT_NO_FATAL_FAILURE(open());
    const Rows wholePuzzles = puzzles();
    ASSERT_EQ(query("SELECT 1 FROM puzzles WHERE imported").size(), 1U);
    ASSERT_GT(wholePuzzles.size(), 2U) << "Nothing was downloaded";

    std::mt19937 random(GetParam());
    for (int kill = 0; kill < killsPerSeries && !HasFailure(); ++kill) {
        database.reset();
        const int lastReported = killWriterAfter(std::chrono::microseconds(random() % longestLifeMicroseconds));
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(query("PRAGMA integrity_check"), Rows{{QString("ok")}});
        EXPECT_THAT(puzzles(), testing::IsSubsetOf(wholePuzzles));
        expectWholeGame(lastReported);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Kills, testing::Range(0, series));

} // namespace
} // namespace dozu
