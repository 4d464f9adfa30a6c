/*
 * Plays one game in the whole app on a given data folder and never stops by itself. Each round
 * fills the board with one letter, saves it, asks for three downloads and opens a file to import.
 * Letter and play time come from the same number, so a stored save can be checked against itself.
 */
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "hardness/busyApp/BusyApp.h"
#include "support/app/AppDriver.h"
#include "support/stores/PuzzleFiles.h"

#include <QGuiApplication>

#include <iostream>

namespace dozu {
namespace {

std::shared_ptr<APuzzleObject> gamePuzzle(AppDriver& app)
{
    // On a folder used before, the count of saves goes on from the game stored there.
    if (auto stored = app.controller().puzzleHandler().getExistantPuzzle(busy::gamePuzzleId))
        return stored;
    // No letter that is typed is right, so each can be typed over.
    const QStringList grid(busy::gameSide, QString(busy::gameSide, u'Z'));
    return app.addPuzzle(sample::puzzleFields(busy::gamePuzzleId, grid));
}

// With 26 seconds on the puzzle the next save gets 27, and 27 % 25 = 2 puts a C in every square.
void saveNextState(DozudazodUruzez& controller)
{
    const int seconds = static_cast<int>(controller.activePuzzle()->_time()) + 1;
    SearchTable& board = *controller.searchTable();
    for (const TableCell& cell : board.theGrid().cells()) {
        board.select(cell.pos());
        board.charInput(busy::letterOf(seconds));
    }
    controller.myTools()->timer()->setOriginalTime(seconds);
    controller.puzzleHandler().savePresentPuzzleState();
}

/// Saves, imports and downloads until it is killed, and says "writing" each time it is about to.
[[noreturn]] void keepBusy(const QString& dataFolder)
{
    AppDriver app({.screen = {{338, 600}, 160}, .dataFolder = dataFolder});
    DozudazodUruzez& controller = app.controller();
    app.play(gamePuzzle(app));
    for (;;) {
        saveNextState(controller);
        for (const double id : {101, 102, 103})
            controller.backendHandler().loadSinglePuzzle("EN", id);
        // The flush in endl gets the word out before the import starts.
        std::cout << "writing" << std::endl;
        app.openFile(sample::fixturePath("farm.ipuz"));
    }
}

} // namespace
} // namespace dozu

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    dozu::keepBusy(QGuiApplication::arguments().at(1));
}
