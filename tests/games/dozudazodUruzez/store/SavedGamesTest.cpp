/*
 * Saves a running game, reads it back and checks which version wins when saves, reads, resets and
 * failures of the database overlap. Saving and reading go through the stores of other languages,
 * since a game belongs to its puzzle and not to the list on show. Reads are answered through the
 * event loop, which leaves room for something to happen between question and answer.
 */
#include "platform/events/EventLoop.h"
#include "support/stores/StoreDriver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class SavedGame : public testing::Test, protected StoreDriver {
protected:
    SavedGame() { addPuzzle(sample::puzzleFields(1)); }

    std::shared_ptr<APuzzleObject> puzzle() { return puzzles().getExistantPuzzle(1); }

    /// Through the store of another language, as when the list shows that one.
    void save(const QString& firstRow, double seconds = 30)
    {
        app.game = {puzzle(), sample::board(sample::smallGrid, {firstRow, "   ", "   "}), seconds};
        puzzles("DE").savePresentPuzzleState();
    }

    /// Reads the saved game, does `meanwhile`, and counts the answers.
    int read(const std::function<void()>& meanwhile = [] {})
    {
        int answers = 0;
        const Subscription listening = puzzle()->listen(RecordEvent::savedStateReload, [&] { ++answers; });
        puzzles("IT").loadPuzzleState(puzzle());
        meanwhile();
        EventLoop::settle();
        return answers;
    }
};

TEST_F(SavedGame, TheLastOfTwoQuickSavesOutlivesTheRun)
{
    save("C  ");
    save("CAX", 45);
    // The second save follows before the loop has run, and the restart must neither lose it nor
    // let the first one win.
    restart();

    EXPECT_EQ(puzzle()->savedState(), nullptr);
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(puzzle()->savedState()->getElement(0, 2)->character, "X");
    EXPECT_EQ(puzzle()->_time(), 45);
    // Two of nine cells are right, which gives 22%; the wrong X does not count.
    EXPECT_EQ(puzzle()->_finishedPercent(), 22);
    EXPECT_EQ(puzzle()->lastPlayDate(), startTime);
}

TEST_F(SavedGame, ResettingForgetsTheGameAndTheProgress)
{
    save("CAT");
    puzzles().resetPuzzleState(puzzle());
    restart();

    // A puzzle without a saved game is still answered, so that whoever waits for it can go on.
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(puzzle()->savedState(), nullptr);
    EXPECT_FALSE(puzzle()->isSavedStateUnreadable());
    EXPECT_EQ(puzzle()->_time() + puzzle()->_finishedPercent() + puzzle()->lastPlayDate(), 0);
}

TEST_F(SavedGame, AnAnswerNeverReplacesSomethingNewer)
{
    save("C  ");
    restart();
    read([&] { save("CAT"); });
    // The answer carries the older game with one letter. 33% shows that the three letters entered
    // meanwhile were kept.
    EXPECT_EQ(puzzle()->savedState()->finishedPercent, 33);

    restart();
    read([&] { puzzles().resetPuzzleState(puzzle()); });
    EXPECT_EQ(puzzle()->savedState(), nullptr);
}

TEST_F(SavedGame, AnUnreadableGameIsReportedAndKeptUntilItIsReset)
{
    puzzle()->setLastPlayDate(startTime);
    query("INSERT INTO gamestate VALUES (1, x'0A0B')");
    EXPECT_EQ(read(), 1);
    EXPECT_TRUE(puzzle()->isSavedStateUnreadable());
    save("CAT");
    // The save must not overwrite data that could not be read; only a reset clears the way.
    EXPECT_EQ(column("SELECT hex(data) FROM gamestate"), QStringList{"0A0B"});

    puzzles().resetPuzzleState(puzzle());
    save("CAT");
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(puzzle()->_finishedPercent(), 33);

    restart();
    query("DROP TABLE gamestate");
    EXPECT_EQ(read(), 1);
    EXPECT_TRUE(puzzle()->isSavedStateUnreadable());
}

TEST_F(SavedGame, APassingFailureOfTheFileCostsTheRunningGameNothing)
{
    const auto whileFileFails = [&](const std::function<void()>& work) {
        // Renaming the table makes every access fail while its rows stay intact for the way back.
        query("ALTER TABLE gamestate RENAME TO elsewhere");
        work();
        query("ALTER TABLE elsewhere RENAME TO gamestate");
    };
    whileFileFails([&] { read(); });
    save("C  ");
    whileFileFails([&] { save("CA "); });
    read();
    ASSERT_TRUE(puzzle()->savedState());
    // The file still holds the older "C  ", so the A proves that the failed save lives on in
    // memory and that reading does not replace it.
    EXPECT_EQ(puzzle()->savedState()->getElement(0, 1)->character, "A");

    whileFileFails([&] { read(); });
    save("CAT");
    restart();
    read();
    EXPECT_EQ(puzzle()->savedState()->getElement(0, 2)->character, "T");
}

TEST_F(SavedGame, GoesWithItsPuzzleAndDoesNotComeBack)
{
    puzzles().savePresentPuzzleState();
    EXPECT_EQ(puzzle()->lastPlayDate(), 0);

    save("CAT");
    puzzles().eraseRow(0, puzzle());
    // The app still holds the game of the erased puzzle, and saving it must not bring back a row
    // in either table.
    puzzles().savePresentPuzzleState();
    EXPECT_TRUE(column("SELECT puzzleId FROM gamestate UNION SELECT puzzleId FROM puzzles").isEmpty());
}

} // namespace
} // namespace dozu
