/*
 * Kills programs in the middle of their work and checks what they leave in the database. Kills
 * lets store-writer save game after game, ends it at a random moment and reopens the file to
 * compare the rows with those of an undisturbed run. DownloadKills ends the app itself during its
 * first download and expects the next start on the same folder to fetch the rest. A dev::Service
 * built like the backend tells which puzzles that should be.
 */
#include "dev-backend/DevBackend.h"
#include "dev-backend/Service.h"
#include "games/dozudazodUruzez/backend/DownloadQueue.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/backend/protocol/Replies.h"
#include "games/dozudazodUruzez/model/PuzzleState.h"
#include "hardness/AppDatabase.h"
#include "hardness/storeWriter/Writer.h"
#include "platform/events/EventLoop.h"
#include "platform/sql/Database.h"
#include "platform/time/Clock.h"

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
        // ASSERT leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
        // well.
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
        // The id also stands inside the xml, so it is cut out there to make two imports of one
        // puzzle comparable.
        return query(
            "SELECT title, authorname, replace(xml, puzzleId, ''), thumbnail, width, height, imported FROM puzzles");
    }

    /// Gives the number of the last save that the writer reported as written.
    int killWriterAfter(std::chrono::microseconds life)
    {
        ChildProgram process("store-writer", {folder.path(), "1000000"});
        // The life is counted from the first output, so the time the program takes to start does
        // not eat it up. A million saves are far more than it can finish, so it is the kill that
        // ends it.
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
        // The kill can fall between a save and its report: after a reported 41 the database may
        // hold 41 or already 42.
        EXPECT_THAT(number, testing::AnyOf(lastReported, lastReported + 1));
        // The board is worked out from the number in _time, so time and data of two different
        // saves would not match.
        EXPECT_EQ(std::get<QByteArray>(games[0][1]), PuzzleState::createNew(writer::boardOfSave(number)).encode());
    }

    // Declared before the database, so that it is removed only after the database has been closed.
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

    // The seed makes each series repeatable; the lives range from 0 to 199,999 microseconds.
    std::mt19937 random(GetParam());
    for (int kill = 0; kill < killsPerSeries && !HasFailure(); ++kill) {
        // Closes the test's own connection, so that the writer works alone and the next open()
        // starts from what the kill left.
        database.reset();
        const int lastReported = killWriterAfter(std::chrono::microseconds(random() % longestLifeMicroseconds));
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(query("PRAGMA integrity_check"), Rows{{QString("ok")}});
        // Rows may be absent, but an altered one fails, and so does a doubled one, since each row
        // needs a partner of its own.
        EXPECT_THAT(puzzles(), testing::IsSubsetOf(wholePuzzles));
        expectWholeGame(lastReported);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Kills, testing::Range(0, series));

constexpr int largeCatalogue = 1500;

/// The ids that the backend lists for a catalogue request, from content of its own that was made at the same time.
QStringList catalogueFor(const dev::Request& request, dev::Service& twin)
{
    const auto body = twin.answer(request, Clock::now());
    QStringList ids;
    // Written with all digits, because the default format would turn a large id into something
    // like 1.67888e+12, which the SQL below could not match.
    for (const double id : reply::decodeCatalogue(body.value()).ids)
        ids.append(QString::number(id, 'f', 0));
    return ids;
}

/// Milliseconds from the first batch request to the kill.
class DownloadKills : public testing::TestWithParam<int> {};

TEST_P(DownloadKills, TheNextStartStoresEveryPuzzleOfTheCatalogue)
{
    const dev::DevBackend backend({.puzzles = largeCatalogue});
    dev::Service twin(Clock::now(), largeCatalogue);
    const QTemporaryDir data;
    const QStringList arguments{"--backend", backend.url().toString(), "--data-dir", data.path()};
    {
        ChildProgram app("dozudazod-uruzez", arguments);
        ASSERT_TRUE(EventLoop::runUntil([&] { return !backend.requests(endpoint::puzzles).empty(); },
                                        std::chrono::milliseconds(ChildProgram::patience)))
            << app.readAllStandardError().toStdString();
        std::this_thread::sleep_for(std::chrono::milliseconds(GetParam()));
        app.kill();
        app.waitForExit();
    }
    const QStringList catalogue = catalogueFor(backend.requests(endpoint::catalogue).front(), twin);
    const QString stored = "SELECT count(*) FROM puzzles WHERE puzzleId IN (" + catalogue.join(',') + ")";
    ASSERT_GT(catalogue.size(), 2 * DownloadQueue::largestBatch);
    // If everything were stored already, the second start would have nothing left to prove.
    ASSERT_LT(askCopyOf(data.path(), stored).toInt(), catalogue.size()) << "The kill came after the download";

    ChildProgram app("dozudazod-uruzez", arguments);
    EXPECT_TRUE(comesToAnswer(data.path(), stored, QByteArray::number(catalogue.size())))
        << askCopyOf(data.path(), stored).toStdString() << " of " << catalogue.size();
    app.terminate();
    // An exit code exists only after a normal end, so the app has to answer the request to
    // terminate by quitting properly.
    EXPECT_EQ(app.waitForExit(), 0) << app.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Delays, DownloadKills, testing::Values(0, 300));

} // namespace
} // namespace dozu
