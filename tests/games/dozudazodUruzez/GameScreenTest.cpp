#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/clueScreen/ClueElement.h"
#include "games/dozudazodUruzez/clueScreen/ClueScreen.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/dialogs/ImportDialog.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "platform/device/Files.h"
#include "support/app/AppDriver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

using Status = DozudazodUruzez::Status;

/// Grids far larger than a newspaper's, which take seconds of the UI thread to build and to free in one go.
class LargeGridTest : public testing::Test {
protected:
    static constexpr int largestSide = PuzzleDocument::largestSide;
    /// The longest turn of opening the largest grid from its import offer, and of leaving it, in the UI thread's
    /// processor time, which others' load does not queue but slows, the more as it runs the machine short of memory:
    /// sliced, those turns took up to 330 and 200 ms alone, and 540 and 480 ms with copies of the test beside the
    /// suite. Built in one turn, the game took 16.7 s, and with its clue rows made in one piece 10.7 s. Freed in one
    /// go, the game took 1.1 s, which only the row that outlives the leaving shows.
    static constexpr double turnBudget = 2000;
    static constexpr double dialogTime = 1000;
    /// The wait screen has darkened by then, and the puzzle's XML is being read on a worker.
    static constexpr double untilTheBuildStep = 250;
    /// For the worker to read the largest grid's XML.
    static constexpr std::chrono::seconds readingPatience{180};

    SearchTable& board() { return *app.controller().searchTable(); }
    QChar letterAt(QPoint square) { return board().theGrid().at(square).character(); }

    /// Opens a file of a grid of `side` squares a side from the import offer and waits until the game is shown.
    std::shared_ptr<APuzzleObject> importAndPlay(int side)
    {
        const QString path = app.dataFolder() + "/large.ipuz";
        EXPECT_TRUE(writeFileAtomically(path, sample::ipuzOf(sample::gridOfSide(side), "Large")));
        app.openFile(path);
        app.advance(dialogTime);
        EXPECT_TRUE(app.find<ImportDialog>());
        app.choose("OK");
        app.waitForGame();
        return app.controller().activePuzzle();
    }

    void type(QPoint square, QChar letter)
    {
        board().select(square, SearchTable::Force::Across);
        board().charInput(letter);
    }

    /// The stored puzzle, as the app holds it now.
    std::shared_ptr<APuzzleObject> stored(double id) { return app.controller().puzzleHandler().getExistantPuzzle(id); }

    void leave()
    {
        app.controller().showListScreen();
        app.advance(dialogTime);
    }

    /// Opens the puzzle and returns while its game is being built.
    void startBuilding(const std::shared_ptr<APuzzleObject>& puzzle)
    {
        app.controller().startGame(puzzle);
        app.setWaitsForWork(false);
        ASSERT_TRUE(app.advanceUntil([&] { return app.controller().searchTable() != nullptr; }));
        // The tool bars join the portrait copy once all else is made.
        ASSERT_EQ(app.controller().myToolsP()->parent(), nullptr) << "The game was built in one go";
    }

    /// Opens the puzzle and turns the loop, with the clock standing still, until the turn in which its XML comes back
    /// read has ended, and with it the first slice of the build; then lets the build end. The clue rows that the first
    /// slice made, and those of the whole game.
    std::pair<std::size_t, std::size_t> rowsOfTheFirstSlice(const std::shared_ptr<APuzzleObject>& puzzle)
    {
        app.controller().startGame(puzzle);
        app.setWaitsForWork(false);
        app.advance(untilTheBuildStep);
        app.setWaitsForWork(true);
        const auto clueScreen = [this] { return app.controller().clueScreen(); };
        EXPECT_TRUE(app.waitUntil([&] { return clueScreen() != nullptr; }, readingPatience));
        const std::size_t first = clueScreen() ? clueScreen()->clueElements().size() : 0;
        EXPECT_EQ(app.controller().myToolsP()->parent(), nullptr) << "The game was built in one turn";
        app.waitForGame();
        return {first, clueScreen() ? clueScreen()->clueElements().size() : 0};
    }

    AppDriver app;
};

TEST_F(LargeGridTest, TheLargestOpensFromTheImportOfferAndClosesWithoutAStandStill)
{
    constexpr QPoint lastSquare{largestSide - 1, largestSide - 1};
    app.takeLongestTurns();
    const auto puzzle = importAndPlay(largestSide);
    EXPECT_LT(app.takeLongestTurns().ownTime, turnBudget);
    ASSERT_EQ(app.controller().puzzleWidth(), largestSide);
    ASSERT_EQ(DozudazodUruzez::status(), Status::InGame);
    type(lastSquare, 'Z');
    EXPECT_EQ(letterAt(lastSquare), 'Z');

    // The rows go after the boards, a little after each frame.
    const std::weak_ptr<const ClueElement> lastRow = app.controller().clueScreen()->clueElements().back();
    app.choose("back");
    EXPECT_FALSE(lastRow.expired()) << "The left game was freed in one go";
    app.advance(dialogTime);
    EXPECT_LT(app.takeLongestTurns().ownTime, turnBudget);
    EXPECT_EQ(DozudazodUruzez::status(), Status::MainScreen);
    EXPECT_NE(app.find<ListScreen1>(), nullptr);

    // Opened again from its saved game, the slices of the build make its clue rows a part at a time.
    const auto [firstSlice, allRows] = rowsOfTheFirstSlice(puzzle);
    EXPECT_LT(firstSlice, allRows / 4) << "The first slice of the build made " << firstSlice << " of " << allRows
                                       << " clue rows";
    ASSERT_EQ(DozudazodUruzez::status(), Status::InGame);
    EXPECT_EQ(letterAt(lastSquare), 'Z');
    board().solveAll();
    EXPECT_TRUE(board().theGrid().isComplete());
}

TEST_F(LargeGridTest, WhatComesWhileTheGameIsBuiltLosesNothing)
{
    // Large enough for several turns of building even without the sanitizers.
    constexpr int side = 120;
    constexpr QPoint lastSquare{side - 1, side - 1};
    const auto puzzle = importAndPlay(side);
    type(lastSquare, 'Z');
    app.choose("back");
    app.advance(dialogTime);
    const auto small = app.addPuzzle(sample::puzzleFields(9001));

    const struct {
        const char* name;
        std::function<void()> happen;
        /// Null when the list is shown.
        std::shared_ptr<APuzzleObject> shown;
    } events[] = {
        {"leaving for the list", [&] { app.controller().showListScreen(); }, nullptr},
        {"going to the background and back",
         [&] {
             app.deactivate();
             app.activate();
         },
         puzzle},
        {"turning the device", [&] { app.turn(Orientation::RotatedLeft); }, puzzle},
        {"losing the GPU context", [&] { app.loseContext(); }, puzzle},
        {"opening another puzzle", [&] { app.controller().startGame(small); }, small},
    };
    const struct {
        const char* name;
        bool isBuilding;
    } moments[] = {{"while its puzzle is read", false}, {"mid-build", true}};
    for (const auto& [moment, isBuilding] : moments) {
        for (const auto& event : events) {
            SCOPED_TRACE(event.name);
            SCOPED_TRACE(moment);
            if (isBuilding) {
                startBuilding(puzzle);
            } else {
                app.controller().startGame(puzzle);
                app.setWaitsForWork(false);
                app.advance(untilTheBuildStep);
            }
            event.happen();
            app.setWaitsForWork(true);
            app.waitForGame();

            if (!event.shown) {
                EXPECT_EQ(DozudazodUruzez::status(), Status::MainScreen);
                EXPECT_NE(app.find<ListScreen1>(), nullptr);
                continue;
            }
            ASSERT_EQ(DozudazodUruzez::status(), Status::InGame);
            ASSERT_EQ(app.controller().activePuzzle(), event.shown);
            EXPECT_EQ(app.controller().puzzleWidth(), event.shown->width());
            if (event.shown == puzzle) {
                EXPECT_EQ(letterAt(lastSquare), 'Z');
                type({0, 0}, 'A');
                EXPECT_EQ(letterAt({0, 0}), 'A');
            }
            app.controller().showListScreen();
            app.turn(Orientation::Default);
            app.advance(dialogTime);
        }
    }
}

TEST_F(LargeGridTest, WhatComesWhileTheSavedGameIsReadLosesNothing)
{
    constexpr int side = 60;
    constexpr QPoint lastSquare{side - 1, side - 1};
    const double id = app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(side)))->id();
    const double otherId = app.addPuzzle(sample::puzzleFields(9001))->id();
    app.play(stored(id));
    type(lastSquare, 'Z');
    leave();

    const struct {
        const char* name;
        std::function<void()> happen;
        /// None when the list is shown.
        std::optional<double> shown;
    } events[] = {
        {"leaving for the list", [&] { app.controller().showListScreen(); }, std::nullopt},
        {"going to the background and back",
         [&] {
             app.deactivate();
             app.activate();
         },
         id},
        {"opening another puzzle", [&] { app.controller().startGame(stored(otherId)); }, otherId},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.name);
        // After a start the saved game is only in the file.
        app.restart();
        const auto puzzle = stored(id);
        app.controller().startGame(puzzle);
        ASSERT_EQ(puzzle->savedState(), nullptr) << "the saved game was read before the event";
        event.happen();
        app.waitForGame();

        if (event.shown) {
            ASSERT_EQ(DozudazodUruzez::status(), Status::InGame);
            ASSERT_EQ(app.controller().activePuzzle()->id(), *event.shown);
            if (*event.shown == id)
                EXPECT_EQ(letterAt(lastSquare), 'Z');
            leave();
        } else {
            EXPECT_EQ(DozudazodUruzez::status(), Status::MainScreen);
            EXPECT_NE(app.find<ListScreen1>(), nullptr);
        }
        app.play(stored(id));
        EXPECT_EQ(letterAt(lastSquare), 'Z');
        leave();
    }
    app.restart();
    app.play(stored(id));
    EXPECT_EQ(letterAt(lastSquare), 'Z');
}

} // namespace
} // namespace dozu
