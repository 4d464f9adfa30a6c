#include "DozudazodUruzezMain.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/dropin/DropinRow.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/dialogs/ImportDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/NotesDialog.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/results/ResultsDialog.h"
#include "games/dozudazodUruzez/shell/Dimmer.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "platform/host/FatalError.h"
#include "support/app/AppDriver.h"

#include <QFile>

#include <gmock/gmock.h>

namespace dozu {
namespace {

using Status = DozudazodUruzez::Status;

class GameLifecycleTest : public testing::Test {
protected:
    SearchTable& board() { return *app.controller().searchTable(); }
    double playTime() { return app.controller().myTools()->timer()->time(); }
    std::shared_ptr<APuzzleObject> stored(double id) { return app.controller().puzzleHandler().getExistantPuzzle(id); }

    void fillRow(int y, const QString& letters)
    {
        board().select({0, y}, SearchTable::Force::Across);
        for (const QChar letter : letters)
            board().charInput(letter);
    }

    void expectUsableList()
    {
        EXPECT_EQ(DozudazodUruzez::status(), Status::MainScreen);
        EXPECT_NE(app.find<ListScreen1>(), nullptr);
        EXPECT_EQ(app.find<Dimmer>(), nullptr);
    }

    AppDriver app;
    std::shared_ptr<APuzzleObject> puzzle = app.addPuzzle(sample::puzzleFields(9001));
};

TEST_F(GameLifecycleTest, ResumesAnInterruptedGameButNotOneThatWasLeft)
{
    app.play(puzzle);
    fillRow(0, "CAT");
    app.advance(5000);
    const double time = playTime();

    app.restart();
    app.waitForGame();
    ASSERT_EQ(DozudazodUruzez::status(), Status::InGame);
    EXPECT_EQ(board().letters(), "CAT      ");
    EXPECT_NEAR(playTime(), time + 1, 1);

    app.choose("back");
    app.restart();
    app.waitForGame();
    expectUsableList();
    EXPECT_EQ(stored(9001)->_finishedPercent(), 33);
}

TEST_F(GameLifecycleTest, SavesNothingWhileAGameIsOpening)
{
    const auto other = app.addPuzzle(sample::puzzleFields(9002));
    app.play(puzzle);
    fillRow(0, "CAT");
    app.controller().gotoInfoScreen();

    // The old board is still there at the first interruption, and the new one is blank at the second.
    for (const auto& opened : {other, puzzle}) {
        app.controller().startGame(opened);
        for (int interruption = 0; interruption < 2; ++interruption) {
            app.deactivate();
            app.activate();
            app.advance(400);
        }
        app.waitForGame();
        EXPECT_EQ(board().letters(), opened == other ? "         " : "CAT      ");
    }
}

TEST_F(GameLifecycleTest, AutosavesEveryFourMinutes)
{
    app.play(puzzle);
    fillRow(0, "CAT");
    EXPECT_EQ(puzzle->savedState(), nullptr);
    app.advance(240'000);
    EXPECT_EQ(puzzle->_finishedPercent(), 33);
}

TEST_F(GameLifecycleTest, CountsTimeOnlyForAnUnfinishedGameOnTheScreen)
{
    const auto secondsCountedAfterARefocus = [this] {
        const double before = playTime();
        app.deactivate();
        app.advance(3000);
        app.activate();
        app.advance(2100);
        return playTime() - before;
    };

    app.play(puzzle);
    EXPECT_EQ(secondsCountedAfterARefocus(), 2);
    app.controller().gotoInfoScreen();
    EXPECT_EQ(secondsCountedAfterARefocus(), 0);
    app.controller().returnIntoGame();
    board().solveAll();
    EXPECT_EQ(secondsCountedAfterARefocus(), 0);

    app.controller().showListScreen();
    app.play(puzzle);
    app.controller().gotoInfoScreen();
    app.controller().returnIntoGame();
    EXPECT_EQ(secondsCountedAfterARefocus(), 0);
}

TEST_F(GameLifecycleTest, TurnsOnlyWhileTheGameOrItsResultsAreShown)
{
    app.turn(Orientation::RotatedLeft);
    EXPECT_TRUE(app.stage().isPortrait());
    app.play(puzzle);
    EXPECT_FALSE(app.stage().isPortrait());

    app.controller().gotoInfoScreen();
    app.controller().showRatingDialog();
    app.advance(200);
    app.choose("OKAY");
    EXPECT_TRUE(app.stage().isPortrait());
    app.controller().returnIntoGame();
    app.settle();
    EXPECT_FALSE(app.stage().isPortrait());

    // The game ends under the sheet, as it does when the sheet converts the pencil letters.
    EventDispatcher caller;
    app.controller().showDropInMenu(caller, {"Cancel"}, {{"One"}, {"Two"}});
    for (int y = 0; y < 3; ++y)
        fillRow(y, sample::smallGrid[y]);
    app.advance(600);
    app.choose("Cancel");
    EXPECT_EQ(DozudazodUruzez::status(), Status::MainScreen);
    app.turn(Orientation::Default);
    EXPECT_NE(app.find<ResultsDialog>(), nullptr);
}

TEST_F(GameLifecycleTest, ReturnsToTheListWhenAGameCannotBeOpened)
{
    for (const char* xml :
         {R"(<dozudazodUruzez width="0" height="3"/>)", R"(<dozudazodUruzez width="3" height="3"/>)"}) {
        auto broken = sample::puzzleFields(9002);
        broken.xml = xml;
        app.play(app.addPuzzle(broken));
        expectUsableList();
    }

    app.play(puzzle);
    app.controller().showListScreen();
    app.controller().stores().conn().execute({"UPDATE gamestate SET data = x'0a0b'"});
    app.restart();
    app.play(stored(9001));
    expectUsableList();
}

TEST_F(GameLifecycleTest, ShowsNotesAtTheFirstPlayOnly)
{
    auto fields = sample::puzzleFields(9002);
    fields.info = "Mind the circles.";
    const auto annotated = app.addPuzzle(fields);
    app.play(annotated);
    ASSERT_NE(app.find<NotesDialog>(), nullptr);
    app.choose("OKAY");
    app.choose("back");
    app.play(annotated);
    EXPECT_EQ(app.find<NotesDialog>(), nullptr);

    fields.id = 9003;
    fields.info = " \n\u200B\t";
    app.play(app.addPuzzle(fields));
    EXPECT_EQ(app.find<NotesDialog>(), nullptr);
}

TEST_F(GameLifecycleTest, SavesTheRunningGameBeforeAnImportedOneOpens)
{
    app.play(puzzle);
    fillRow(0, "CAT");
    const auto imported = app.addPuzzle(sample::puzzleFields(-7, {QString(120, 'A'), QString(120, 'B')}));
    app.controller().showImportDialog(imported);
    app.advance(200);
    const ImportDialog* dialog = app.find<ImportDialog>();
    EXPECT_NEAR(dialog->bounds().width(), dialog->width(), 1);

    app.choose("OK");
    app.waitForGame();
    EXPECT_EQ(app.controller().activePuzzle(), imported);
    EXPECT_EQ(puzzle->_finishedPercent(), 33);
    EXPECT_EQ(app.find<Dimmer>(), nullptr);
}

TEST(StartUp, ReportsADamagedDatabaseAndLeavesItAlone)
{
    DeviceDriver device;
    const QByteArray damaged(4096, 'x');
    QFile file(device.dataFolder() + "/myDB.db");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    file.write(damaged);

    QString reason;
    const Subscription errors = onFatalError([&](const QString& reported) { reason = reported; });
    const DozudazodUruzezMain app(device.stage(), QUrl("http://127.0.0.1:1/"));
    ASSERT_TRUE(device.advanceUntil([&] { return !reason.isEmpty(); }));
    EXPECT_TRUE(reason.contains("myDB.db"));
    device.deactivate();
    file.seek(0);
    EXPECT_EQ(file.readAll(), damaged);
}

} // namespace
} // namespace dozu
