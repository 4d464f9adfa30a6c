#include "games/dozudazodUruzez/listScreen/dialogs/ImportDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/LoadPuzzle.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "support/app/Solver.h"
#include "support/stores/PuzzleFiles.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using sample::fixturePath;
using testing::ElementsAre;

constexpr double dialogTime = 1000;

/// The language of each imported puzzle in the stores.
QStringList storedImports(AppDriver& app)
{
    QStringList languages;
    for (const auto& [language, store] : app.controller().stores().puzzleHandlers()) {
        for (const auto& puzzle : store.getAllLoadedPuzzles()) {
            if (puzzle->imported())
                languages << language;
        }
    }
    return languages;
}

bool isListed(AppDriver& app, const std::shared_ptr<APuzzleObject>& puzzle)
{
    const PuzzleHandler& list = app.controller().puzzleHandler();
    for (int row = 1; row <= list.rowsActList(); ++row) {
        if (list.getListItem(row).as<APuzzleObject>() == puzzle)
            return true;
    }
    return false;
}

TEST(ImportJourney, FilesGivenAtTheFirstLaunchAreStoredAndOneIsOfferedAfterTheName)
{
    AppDriver app({.userName = std::nullopt, .starts = false});
    for (const char* name : {"farm.ipuz", "inflates-too-far.jpz", "farm-zipped.jpz"})
        app.openFile(fixturePath(name));
    app.start();
    app.advance(dialogTime);
    EXPECT_THAT(storedImports(app), ElementsAre("EN", "EN"));
    ASSERT_TRUE(app.find<LoadPuzzle>());
    EXPECT_FALSE(app.find<ImportDialog>());

    app.type("Ada Solver\n");
    app.advance(dialogTime);
    ASSERT_TRUE(app.find<ImportDialog>());
    EXPECT_EQ(app.findAll<Dialog>().size(), 1U);
    app.choose("OK");
    app.waitForGame();
    EXPECT_FALSE(app.find<Dialog>());
    EXPECT_TRUE(isListed(app, app.controller().activePuzzle()));

    Solver solver(app);
    solver.openKeyboard();
    solver.tapSquare({0, 0});
    solver.tapKeys("CATORESWENT");
    app.advance(dialogTime);
    EXPECT_TRUE(app.controller().activePuzzle()->isFinished());

    app.restart();
    EXPECT_THAT(storedImports(app), ElementsAre("EN", "EN"));
    EXPECT_FALSE(app.find<ImportDialog>());
}

TEST(ImportJourney, APuzzleIsKeptOnceWhetherOrNotItsLanguageArrivesBeforeTheEnd)
{
    AppDriver app;
    app.backend().answerWith("translate", "result=de&cat=" + QByteArray::number(-Clock::now(), 'f', 0), 1);
    app.openFile(fixturePath("farm.jpz"));
    app.advance(dialogTime);
    app.choose("CANCEL");
    EXPECT_THAT(storedImports(app), ElementsAre("DE"));

    app.backend().stall("translate");
    app.setWaitsForWork(false);
    app.openFile(fixturePath("farm.ipuz"));
    app.quit();
    app.backend().recover();
    app.setWaitsForWork(true);
    app.start();
    EXPECT_THAT(storedImports(app), ElementsAre("DE", "EN"));
}

TEST(ImportJourney, AnOfferDuringAGameSavesThatGameBeforeItOpensTheNewOne)
{
    AppDriver app;
    const auto first = app.addPuzzle(sample::puzzleFields(7));
    app.play(first);
    Solver solver(app);
    solver.openKeyboard();
    solver.tapSquare({0, 0});
    solver.tapKeys("CA");

    app.backend().stop();
    app.openFile(fixturePath("farm.jpz"));
    app.advance(dialogTime);
    app.choose("OK");
    app.waitForGame();

    EXPECT_EQ(app.controller().activePuzzle()->title(), "Farm");
    EXPECT_EQ(app.controller().puzzleWidth(), 4);
    EXPECT_EQ(solver.board().letters().trimmed(), "");
    ASSERT_TRUE(first->savedState());
    EXPECT_EQ(first->savedState()->getElement(0, 1)->character, "A");
}

} // namespace
} // namespace dozu
