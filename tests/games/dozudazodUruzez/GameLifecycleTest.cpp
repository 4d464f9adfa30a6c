/*
 * Drives the whole app through the life of a game: opening, playing, interruption, saving,
 * finishing and the way back to the list. The tests tap and type through AppDriver, move its time
 * forward by hand and then look at the stage, the controller and the stored puzzle. Restarting the
 * app shows what was really saved. The last test builds the app itself, since its database must be
 * damaged before the app starts.
 */
#include "DozudazodUruzezMain.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/dropin/DropinRow.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/dialogs/ImportDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/NoServerDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/NotesDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/DialogBoxButton.h"
#include "games/dozudazodUruzez/model/APrizedrawObject.h"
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
    // Valid only while a game is open: the controller's table is null once the app is back at the
    // list.
    SearchTable& board() { return *app.controller().searchTable(); }
    double playTime() { return app.controller().myTools()->timer()->time(); }
    std::shared_ptr<APuzzleObject> stored(double id) { return app.controller().puzzleHandler().getExistantPuzzle(id); }

    // Selects the row's first square with the direction forced to across, since the letters are
    // typed one after another and must run along the row.
    void fillRow(int y, const QString& letters)
    {
        board().select({0, y}, SearchTable::Force::Across);
        for (const QChar letter : letters)
            board().charInput(letter);
    }

    // The list must be there with nothing dimmed over it, since a dimmer that was left behind
    // would show a list that cannot be used.
    void expectUsableList()
    {
        EXPECT_EQ(DozudazodUruzez::status(), Status::MainScreen);
        EXPECT_NE(app.find<ListScreen1>(), nullptr);
        EXPECT_EQ(app.find<Dimmer>(), nullptr);
    }

    /// Goes back to the puzzle list by touch alone: the left button of a dialog, the OK of the results or the back
    /// button. It names what it tapped on the way, in order, and gives nothing when the screen offers none of these.
    std::optional<std::string> wayHome()
    {
        // The longest way expected below has three taps. The limit ends the search when a tap
        // changes nothing and the same button is found again and again.
        constexpr int mostSteps = 6;
        QStringList way;
        for (int step = 0; step < mostSteps; ++step) {
            app.advance(800);
            const ListScreen1* list = app.find<ListScreen1>();
            // It is not enough that the list exists: the object in the middle of the stage must
            // belong to it, so a list that lies under something else does not count as home.
            if (list && list->contains(app.stage().hitTest(QRectF({}, app.stage().size()).center())) &&
                ListScreen1::myStatus() == ListScreenMode::Puzzles)
                return way.join(", ").toStdString();
            // Dialogs are looked for first, then the results, then the back button, so that what
            // lies on top is tapped before what it covers.
            if (const Dialog* dialog = app.find<Dialog>()) {
                way << "dialog";
                // Only buttons directly in this dialog count, and the first of them is taken as
                // the left one. A dialog without such a button makes at(0) throw.
                app.tap(*app.findAll([dialog](const DisplayObject& object) {
                                return object.parent() == dialog && dynamic_cast<const DialogBoxButton*>(&object);
                            })
                             .at(0));
            } else if (const DisplayObject* okay = app.find<ResultsDialog>() ? app.find("OK") : nullptr) {
                way << "results";
                app.tap(*okay);
            } else if (const DisplayObject* back = app.find("back")) {
                way << "back";
                app.tap(*back);
            } else {
                // Nothing to tap means that the player is stuck. This differs from an empty
                // string, which says that the list was there without a tap.
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Declared before the puzzle, whose initialiser already needs the app.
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
    // Allows from no second to two seconds more than before, as the clock runs on while the game
    // opens again.
    EXPECT_NEAR(playTime(), time + 1, 1);

    // Leaving by the back button ends the game, so the next start must show the list. The progress
    // is kept all the same: 3 of 9 squares make 33 percent.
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
    // Leaves the board, with CAT on it, for the info screen. The letters expected for this puzzle
    // at the end come from here.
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
        // A save during the opening would show here: the old board's CAT would turn up in the
        // other puzzle, or the blank new board would wipe out the CAT of the first.
        EXPECT_EQ(board().letters(), opened == other ? "         " : "CAT      ");
    }
}

TEST_F(GameLifecycleTest, AutosavesEveryFourMinutes)
{
    app.play(puzzle);
    fillRow(0, "CAT");
    // Typing alone saves nothing, so the progress found after 240,000 ms comes from the autosave.
    EXPECT_EQ(puzzle->savedState(), nullptr);
    app.advance(240'000);
    EXPECT_EQ(puzzle->_finishedPercent(), 33);
}

TEST_F(GameLifecycleTest, CountsTimeOnlyForAnUnfinishedGameOnTheScreen)
{
    // Three seconds away and 2.1 back must count as 2, because the timer goes by whole seconds. If
    // the time away counted too, the result would be 5.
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

    // Opens the solved puzzle again and passes through the info screen, since neither step may set
    // the timer of a finished game going.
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
    // The dispatcher is declared before the sheet is shown and stays alive until the test ends.
    app.controller().showDropInMenu(caller, {"Cancel"}, {{"One"}, {"Two"}});
    for (int y = 0; y < 3; ++y)
        fillRow(y, sample::smallGrid[y]);
    app.advance(600);
    app.choose("Cancel");
    EXPECT_EQ(DozudazodUruzez::status(), Status::MainScreen);
    app.turn(Orientation::Default);
    // The results must still be there after the sheet has gone and the device has been turned
    // back.
    EXPECT_NE(app.find<ResultsDialog>(), nullptr);
}

TEST_F(GameLifecycleTest, LeadsBackToTheListWhateverComesBetween)
{
    // A button of the details reports a moment after its tap, so the sheet that it asks for comes over the game when
    // "back" is tapped within that moment.
    const auto sheetOnTheWayBack = [this] {
        app.controller().gotoInfoScreen();
        app.advance(600);
        app.tap(*app.find("Further Options"));
        app.tap(*app.find("back"));
    };
    // Typing the last correct letter ends the game, and the results then come by themselves over
    // the next frames.
    const auto finish = [this] {
        for (int y = 0; y < 3; ++y)
            fillRow(y, sample::smallGrid[y]);
    };
    // As at a fresh start, where no cancel has yet silenced the server-unreachable dialog.
    const auto failARefresh = [this] {
        NoServerDialog::cancelled = false;
        app.backend().fail(endpoint::catalogue, 1);
        app.controller().updateContent();
    };
    // The OK of the results brings up the rating dialog, which accounts for the second step.
    const char* const results = "results, dialog";
    struct Case {
        const char* name;
        std::function<void()> between;
        // What wayHome() should report. It is empty when the case itself already ends at the list.
        std::string way;
        bool isPrizeDraw = false;
    };
    const Case cases[]{
        {"the late sheet deletes the puzzle in play",
         [&] {
             sheetOnTheWayBack();
             app.advance(600);
             app.choose("Delete Puzzle");
         },
         ""},
        {"the late sheet deletes the puzzle over its results",
         [&] {
             sheetOnTheWayBack();
             finish();
             app.advance(600);
             app.choose("Delete Puzzle");
         },
         results},
        {"the late sheet plays the puzzle again over its results",
         [&] {
             sheetOnTheWayBack();
             finish();
             // Gives the late sheet time to arrive over the results before one of its buttons is
             // chosen.
             app.advance(600);
             app.choose("Play");
             app.waitForGame();
         },
         "back"},
        {"an imported puzzle is opened over the results",
         [&] {
             finish();
             app.controller().showImportDialog(app.addPuzzle(sample::puzzleFields(-7)));
             app.advance(600);
             app.choose("OK");
             app.waitForGame();
         },
         "back"},
        {"the app goes away and comes back while the results come",
         [&] {
             finish();
             // Moves on by a few frames only, so that the interruption falls while the results are
             // still on their way.
             app.advanceFrames();
             app.deactivate();
             app.activate();
         },
         results},
        {"the GPU context is lost while the results come",
         [&] {
             finish();
             app.advanceFrames();
             app.loseContext();
         },
         results},
        {"a refresh fails while the results come",
         [&] {
             finish();
             app.advanceFrames();
             failARefresh();
         },
         "dialog, results, dialog"},
        // The second tap lands on the rating dialog that the first brings, and ends it.
        {"the results are tapped twice",
         [&] {
             finish();
             app.advance(600);
             // The position is taken before the first tap, since the button may be gone by the
             // second.
             const QPointF okay = AppDriver::centreOf(*app.find("OK"));
             app.tap(okay);
             app.tap(okay);
         },
         ""},
        {"the game ends in landscape and the app goes away and comes back before the device is turned",
         [&] {
             // Turned before the game ends, so that the results come up in landscape, and turned
             // back only after the interruption.
             app.turn(Orientation::RotatedLeft);
             finish();
             app.advanceFrames();
             app.deactivate();
             app.activate();
             app.turn(Orientation::Default);
         },
         results},
        // The form, the server-unreachable dialog that waited for it, and the rating dialog.
        {"a refresh fails while the prize-draw form comes",
         [&] {
             finish();
             app.advanceFrames();
             failARefresh();
         },
         "dialog, dialog, dialog", true},
    };
    double id = 9100;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a puzzle of its own, from 9101 on, as some of them delete or solve
        // theirs. A prize-draw puzzle comes without its solution, so filling its grid leads to the
        // form instead of the results.
        PuzzleFields fields = sample::puzzleFields(++id, sample::smallGrid, {.withSolution = !test.isPrizeDraw});
        if (test.isPrizeDraw)
            fields.prizedraw = std::make_shared<APrizedrawObject>();
        app.play(app.addPuzzle(fields));
        test.between();
        EXPECT_EQ(wayHome(), test.way);
        // The board must be gone too, whichever way led home.
        EXPECT_EQ(app.controller().searchTable(), nullptr);
    }
}

TEST_F(GameLifecycleTest, ReturnsToTheListWhenAGameCannotBeOpened)
{
    // The first puzzle has no width, and the second has a size but no words. Neither can make a
    // board.
    for (const char* xml :
         {R"(<dozudazodUruzez width="0" height="3"/>)", R"(<dozudazodUruzez width="3" height="3"/>)"}) {
        auto broken = sample::puzzleFields(9002);
        broken.xml = xml;
        app.play(app.addPuzzle(broken));
        expectUsableList();
    }

    app.play(puzzle);
    // Going back to the list saves the game, which gives the next statement a row to spoil.
    app.controller().showListScreen();
    app.controller().stores().conn().execute({"UPDATE gamestate SET data = x'0a0b'"});
    // Starts the app anew so that the spoilt state is read from the database and not taken from
    // memory. The puzzle is then looked up again by its id.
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

    // A new id makes this a first play, so the dialog can be missing only because of the notes.
    // These hold nothing visible: a space, a line break, a zero-width space and a tab.
    fields.id = 9003;
    fields.info = " \n\u200B\t";
    app.play(app.addPuzzle(fields));
    EXPECT_EQ(app.find<NotesDialog>(), nullptr);
}

TEST_F(GameLifecycleTest, SavesTheRunningGameBeforeAnImportedOneOpens)
{
    app.play(puzzle);
    fillRow(0, "CAT");
    // Two rows of 120 letters make an extreme grid, and the dialog that shows it must still keep
    // to its own width.
    const auto imported = app.addPuzzle(sample::puzzleFields(-7, {QString(120, 'A'), QString(120, 'B')}));
    app.controller().showImportDialog(imported);
    app.advance(200);
    const ImportDialog* dialog = app.find<ImportDialog>();
    EXPECT_NEAR(dialog->bounds().width(), dialog->width(), 1);

    app.choose("OK");
    app.waitForGame();
    EXPECT_EQ(app.controller().activePuzzle(), imported);
    // The game that was running has been saved with its 33 percent, although the player never left
    // it by the back button.
    EXPECT_EQ(puzzle->_finishedPercent(), 33);
    EXPECT_EQ(app.find<Dimmer>(), nullptr);
}

TEST(StartUp, ReportsADamagedDatabaseAndLeavesItAlone)
{
    DeviceDriver device;
    const QByteArray damaged(4096, 'x');
    QFile file(device.dataFolder() + "/myDB.db");
    // Opened and filled before the app starts. Without buffering, the bytes are on disk when the
    // app looks, and the later read sees the file as it then is.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    file.write(damaged);

    QString reason;
    // Subscribed before the app is constructed, so that an error reported during the start is not
    // missed.
    const Subscription errors = onFatalError([&](const QString& reported) { reason = reported; });
    const DozudazodUruzezMain app(device.stage(), QUrl("http://127.0.0.1:1/"));
    ASSERT_TRUE(device.advanceUntil([&] { return !reason.isEmpty(); }));
    EXPECT_TRUE(reason.contains("myDB.db"));
    // Going to the background is a moment at which the app saves, so it is the last chance for it
    // to write over the damaged file.
    device.deactivate();
    // The write left the position at the end, where readAll() would find nothing.
    file.seek(0);
    EXPECT_EQ(file.readAll(), damaged);
}

} // namespace
} // namespace dozu
