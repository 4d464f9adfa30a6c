/*
 * Drives the list screen through AppDriver, by taps on button names and visible texts, and checks
 * the outcome in what is shown, in the puzzle and constructor stores, in the requests to the
 * backend and in the saved key-value state. Each test starts an app of its own, so puzzles,
 * sortings and languages do not leak between tests. Within a test the steps build on each other:
 * the mode, the sorting or the deletions that one step leaves are the start of the next. Time
 * passes only as the driver advances it, so the waits belong to the behaviour under test.
 */
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"

#include "BuildSettings.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/listScreen/AlphabetColumn.h"
#include "games/dozudazodUruzez/listScreen/dialogs/CalendarDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/DeleteRatingsDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/DeleteTagsDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/TagsDialog.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic2.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasicProviders2.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/time/Clock.h"
#include "scroller/ScrollBox.h"
#include "support/app/DetailLists.h"
#include "support/app/ShownTexts.h"
#include "support/app/Solver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using enum ListScreenMode;
using testing::ElementsAre;

const RowRenderer& puzzleList(AppDriver& app)
{
    return app.controller().listview()->listBox(Puzzles).renderer();
}

// Both choices go by what can be found at that moment: the first opens the menu, and only then is
// there a row for the second to find. The same button name may lead to different rows, depending
// on the mode of the screen.
void chooseFromMenu(AppDriver& app, const QString& button, const QString& row)
{
    app.choose(button);
    app.choose(row);
}

// The adjustment runs on the sample fields before the puzzle is added, so the app sees the final
// language, author or import flag from the start and never the defaults.
std::shared_ptr<APuzzleObject> addPuzzle(AppDriver& app, double id, const std::function<void(PuzzleFields&)>& adjust)
{
    PuzzleFields fields = sample::puzzleFields(id);
    adjust(fields);
    return app.addPuzzle(std::move(fields));
}

// The table is one continuous walk, not a set of separate cases: each button is pressed in the
// mode that the row before has left. "back" from the help returns to the list from which the help
// was opened, while "back" from the settings ends at the puzzles even when the constructors came
// before. A second "help" closes the help again.
TEST(ListScreen1, TheBarsLeadFromModeToModeWithTheFittingTabletColumn)
{
    AppDriver app({.screen = tabletScreen});
    const struct {
        const char* button;
        ListScreenMode mode;
        const char* text;
        // Tells which list stands in the tablet's column. Help and settings keep the list they
        // were opened from, so the flag stays true from "constructors" until the "back" that leads
        // to the puzzles.
        bool showsConstructors;
    } steps[] = {
        {"settings", Options, "Default Values", false},
        {"help", Help, "Help", false},
        {"back", Puzzles, "Puzzles", false},
        {"constructors", Providers, "Actives", true},
        {"help", Help, "Help", true},
        {"back", Providers, "Popularity", true},
        {"settings", Options, "Settings", true},
        {"back", Puzzles, "Date / Constructor", false},
        {"help", Help, "EN", false},
        {"help", Puzzles, "8", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        app.choose(step.button);
        // An assertion that ends the test, since a wrong mode here would make the remaining steps
        // press buttons of another bar.
        ASSERT_EQ(ListScreen1::myStatus(), step.mode);
        EXPECT_TRUE(app.shows(step.text));
        // The language button belongs to the bars of the lists and of the help, but not to that of
        // the settings.
        EXPECT_EQ(app.shows("language"), step.mode != Options);
        EXPECT_EQ(app.find<ListElementBasicProviders2>() != nullptr, step.showsConstructors);
        EXPECT_EQ(app.find<ListElementBasic2>() != nullptr, !step.showsConstructors);
    }

    // The walk has left the sorting at "Date / Constructor". One step back and one step forward
    // must cancel out, which the store's sorting type then proves.
    app.choose("previous");
    EXPECT_TRUE(app.shows("# Comments / Date"));
    app.choose("next");
    EXPECT_EQ(app.controller().puzzleHandler().sortingType(), PuzzleSorting::Date);

    // The column beside the help follows the language as well.
    app.choose("help");
    chooseFromMenu(app, "language", "Other (NN)");
    EXPECT_TRUE(app.shows("No puzzles to show"));
    EXPECT_FALSE(app.find<ListElementBasic2>());
}

// Ids run on through both kinds of record: constructor Ann gets 5001 and her puzzles 5002 to 5011,
// Zoe gets 5012 and her puzzles 5013 to 5022. Their initials put an A and a Z around the letters
// B, M and T that the sample data brings.
TEST(ListScreen1, SortingByConstructorBringsALetterIndexThatJumpsToItsGroups)
{
    AppDriver app;
    double id = 5000;
    for (const QString name : {"Ann", "Zoe"}) {
        const auto source = sample::provider(sample::providerFields(++id, name));
        for (int count = 0; count < 10; ++count) {
            addPuzzle(app, ++id, [&](PuzzleFields& fields) {
                fields.authorname = name;
                fields.source = source;
            });
        }
    }
    const PuzzleHandler& store = app.controller().puzzleHandler();
    chooseFromMenu(app, "sorting", "Constructor / Date");
    // The letter column takes its room from the rows: 636 units beside it, against the 676
    // expected at the end of the test, when it is gone.
    EXPECT_EQ(puzzleList(app).slotWidth(), 636);
    for (const char* direction : {"ascending", "descending"}) {
        app.choose(direction);
        // The letters keep their order from A to Z in both sort directions; only the rows they
        // lead to change.
        EXPECT_THAT(shownTexts(*app.find<AlphabetColumn>()), ElementsAre("A", "B", "M", "T", "Z"));
        app.choose("M");
        app.advance(300);
        // M is the middle one of five letters, so index 2 finds it whichever way the index is
        // stored. Its position counts rows from 0 while getListItem counts from 1, hence the row +
        // 1 for the heading that the jump must bring to the top.
        const int row = store.alphabetLeiste()->at(2).position;
        EXPECT_EQ(store.getListItem(row + 1).as<ACategoryObject>()->category, "Marigold Quill");
        EXPECT_NEAR(puzzleList(app).scrollY(), puzzleList(app).getElementPos(row), 0.5);
    }

    // This sorting needs keywords first, so it opens a dialog. Cancelling must leave the former
    // sorting in force, not a filter without words.
    chooseFromMenu(app, "sorting", "Filtered by Keywords");
    ASSERT_TRUE(app.find<TagsDialog>());
    app.choose("CANCEL");
    EXPECT_TRUE(app.shows("Constructor / Date"));

    // The language changes while the help hides the list. On return neither the letter column nor
    // its narrower rows may be left over from the former language.
    app.choose("help");
    EXPECT_FALSE(app.find<AlphabetColumn>());
    chooseFromMenu(app, "language", "German (DE)");
    app.choose("back");
    EXPECT_FALSE(app.find<AlphabetColumn>());
    EXPECT_EQ(puzzleList(app).slotWidth(), 676);
}

// Without a saved choice the device's language decides, here German. A choice made in the menu is
// saved and outlives a restart.
TEST(ListScreen1, ThePuzzleLanguageFollowsTheDeviceUntilTheUserPicksOne)
{
    AppDriver app({.languageCode = "de"});
    const auto row = [](int item) { return TextHandler::text("planguages", item); };
    const QString portuguese = row(6);
    const QString french = row(7);
    EXPECT_TRUE(app.shows("Tierisch gut"));

    // The French puzzle is added while the German list is showing; it must turn up once French is
    // chosen, and the German title must go.
    addPuzzle(app, -7, [](PuzzleFields& fields) { fields.language = "FR"; });
    app.choose("language");
    EXPECT_FALSE(app.shows(portuguese));
    app.choose(french);
    EXPECT_TRUE(app.shows("Puzzle -7"));
    EXPECT_FALSE(app.shows("Tierisch gut"));
    // Choosing a language also asks the backend for that language's catalogue. The newest request
    // is the one to look at, as the start has sent its own.
    EXPECT_EQ(app.backend().requests(endpoint::catalogue).back().text("language"), "FR");
    // The saved state is one less than the number of the language's text: French is text 7 and
    // state 6.
    EXPECT_EQ(KeyValueStore("v1puzzleLanguageSelect").value("state").toInt(), 6);

    app.restart();
    EXPECT_TRUE(app.shows("FR"));
    EXPECT_TRUE(app.shows("Puzzle -7"));

    // A saved state that matches no language must not break the start; the app falls back to the
    // device's language.
    KeyValueStore("v1puzzleLanguageSelect").setValue("state", 99);
    app.restart();
    EXPECT_TRUE(app.shows("DE"));
}

TEST(ListScreen1, TheAddMenuAsksForItsPeriodAndADownloadShowsItsProgress)
{
    AppDriver app;
    // A day in milliseconds, 24 * 3600 * 1000. It is a double because 42 days already make
    // 3,628,800,000, more than a 32-bit int holds.
    constexpr double day = 86'400'000;
    // Six months are counted as 24 weeks, so 168 days and not a calendar span.
    for (const auto& [row, days] : {std::pair{"Recent", 7}, {"Past 6 Weeks", 42}, {"Past 6 Months", 168}}) {
        chooseFromMenu(app, "add", row);
        const auto request = app.backend().requests(endpoint::catalogue).back();
        EXPECT_EQ(request.number("stampEnd") - request.number("stampBegin"), days * day) << row;
        // The period ends now. The tolerance of a second covers the time that goes by between the
        // request and this check.
        EXPECT_NEAR(request.number("stampEnd"), Clock::now(), 1000);
    }
    chooseFromMenu(app, "add", "Select Dates");
    ASSERT_TRUE(app.find<CalendarDialog>());
    app.choose("CANCEL");
    // Long enough for the progress of the downloads above to leave the title, as the end of this
    // test shows: it is still there after 1050 ms and gone after 1200.
    app.advance(1200);

    ListScreen1& screen = *app.controller().listview();
    app.choose("settings");
    // Progress that comes in while the settings are open must not touch their title, but must be
    // remembered: it takes the place of "Puzzles" as soon as the list is back.
    screen.showDownloadProgress(10, 3);
    app.advanceFrames();
    EXPECT_FALSE(app.shows("Downloading  (3/10)"));
    app.choose("back");
    EXPECT_TRUE(app.shows("Downloading  (3/10)"));
    EXPECT_FALSE(app.shows("Puzzles"));

    // The last step of a download stays readable for a while before the normal title returns, so
    // the test looks shortly before and shortly after that moment.
    screen.showDownloadProgress(10, 10);
    app.advance(1050);
    EXPECT_TRUE(app.shows("Downloading  (10/10)"));
    app.advance(150);
    EXPECT_FALSE(app.shows("Downloading  (10/10)"));
    EXPECT_TRUE(app.shows("Puzzles"));
}

// The store's count tells the story: two marked puzzles go and leave 8, the imported one goes and
// leaves 7, and "All Puzzles" leaves just the bookmarked one.
TEST(ListScreen1, BulkDeleteTakesTheMarkedPuzzlesOrThoseOfARule)
{
    AppDriver app;
    const PuzzleHandler& store = app.controller().puzzleHandler();
    addPuzzle(app, -1, [](PuzzleFields& fields) { fields.imported = true; });
    addPuzzle(app, 5001, [](PuzzleFields& fields) { fields.lastBookmarked = 1; });
    // Taps at the left of the row, at the height of its title, rather than on the title itself.
    // The position is looked up at each call, because rows move when others are deleted.
    const auto mark = [&](const QString& title) {
        app.tap(QPointF(app.at(60, 0).x(), app.centreOf(*app.find(title)).y()));
        app.advance(100);
    };

    // One puzzle is marked, then delete mode is left and entered again. The count must be back at
    // 0, or the later "Delete (2)" would take "Five by Five" as well.
    app.choose("delete");
    mark("Five by Five");
    app.choose("delete");
    app.choose("delete");
    EXPECT_TRUE(app.shows("Delete (0)"));
    mark("The Long Way Down");
    mark("Between the Covers");
    app.choose("Delete (2)");
    EXPECT_EQ(store.numberPuzzlesAct(), 8);
    EXPECT_TRUE(app.shows("Five by Five"));
    EXPECT_FALSE(app.shows("The Long Way Down"));
    EXPECT_TRUE(app.shows("Delete (0)"));

    // Closing the menu, or either of the two dialogs it opens, must delete nothing; the count of 8
    // after them checks all three at once.
    chooseFromMenu(app, "Bulk Delete...", "Cancel");
    chooseFromMenu(app, "Bulk Delete...", "Badly Rated");
    EXPECT_TRUE(app.find<DeleteRatingsDialog>());
    app.choose("CANCEL");
    chooseFromMenu(app, "Bulk Delete...", "Delete by Keywords");
    EXPECT_TRUE(app.find<DeleteTagsDialog>());
    app.choose("CANCEL");
    EXPECT_EQ(store.numberPuzzlesAct(), 8);

    chooseFromMenu(app, "Bulk Delete...", "Imported Puzzles");
    EXPECT_FALSE(store.gotThisPuzzleAlready(-1));
    EXPECT_EQ(store.numberPuzzlesAct(), 7);
    chooseFromMenu(app, "Bulk Delete...", "All Puzzles");
    // "All Puzzles" spares a puzzle with a bookmark, here 5001, whose lastBookmarked was set
    // above.
    EXPECT_EQ(store.numberPuzzlesAct(), 1);
    EXPECT_TRUE(app.shows("Puzzle 5001"));
}

TEST(ListScreen1, TheActivationMenuOffersTheBestOnlyUnderAnOrderingByMerit)
{
    AppDriver app;
    const ProviderHandler& providers = app.controller().puzzleProvider();
    app.choose("constructors");
    chooseFromMenu(app, "select", "Best 50%");
    EXPECT_EQ(providers.numberActiveProvidersAct(), 2);
    EXPECT_TRUE(app.shows("2"));

    chooseFromMenu(app, "sorting", "Alphabet");
    // The list is sorted again explicitly, so that the letter column and the menu checked next
    // belong to the alphabetical order.
    app.controller().listview()->resort();
    EXPECT_THAT(shownTexts(*app.find<AlphabetColumn>()), ElementsAre("B", "M", "T"));
    app.choose("select");
    // By alphabet the top of the list says nothing about merit, so the "Best" rows are missing
    // while "Deactivate All" stays.
    EXPECT_FALSE(app.shows("Best 10%"));
    app.choose("Deactivate All");
    EXPECT_EQ(providers.numberActiveProvidersAct(), 0);

    // A language chosen on a constructor's profile leads back to the list of constructors, not to
    // the puzzles.
    openProfile(app, providers.getProvider(1));
    chooseFromMenu(app, "language", "Italian (IT)");
    EXPECT_EQ(ListScreen1::myStatus(), Providers);
}

// The list shows English while the puzzle is Italian, so each action must reach the puzzle's own
// object and store instead of those of the shown language.
TEST(ListScreen1, TheDetailsBarActsOnTheRunningPuzzleWhateverItsLanguage)
{
    AppDriver app;
    Solver solver(app);
    const auto puzzle = addPuzzle(app, 77, [](PuzzleFields& fields) { fields.language = "IT"; });
    openDetails(app, puzzle);
    chooseFromMenu(app, "Further Options", "Report a Problem");
    ASSERT_EQ(app.social().composedEmails.size(), 1U);
    EXPECT_EQ(app.social().composedEmails[0].recipients, settings::feedbackRecipients);
    // The lang entry reads EN although the puzzle is Italian, so it does not give the puzzle's
    // language. The text ends with the user's id, which is read at the time of the check.
    EXPECT_EQ(app.social().composedEmails[0].body,
              "Please specify what is wrong with the puzzle or what could be improved. \n\n"
              "__________________________\n"
              " isHD:false, IP5:true, lang:EN, Android, PuzzleID:77, title:Puzzle 77, author:Ada \n\n " +
                  OptionsDialog::theOptionsObject().userID());

    chooseFromMenu(app, "Further Options", "Play");
    app.waitForGame();
    solver.openKeyboard();
    solver.tapSquare({0, 0});
    solver.tapKeys("CAT");
    // Going to the details keeps the game alive behind them. The reset must therefore clear both
    // the saved progress and the board, and "back" must lead into the game and not to the list.
    app.controller().gotoInfoScreen();
    EXPECT_GT(puzzle->_finishedPercent(), 0);
    app.choose("reset");
    EXPECT_EQ(puzzle->_finishedPercent(), 0);
    app.choose("back");
    EXPECT_FALSE(app.find<ListScreen1>());
    EXPECT_EQ(solver.board().letters().trimmed(), "");

    app.controller().gotoInfoScreen();
    // Deleting the puzzle that is being played must also end its game, so the app has to land on
    // the main screen.
    chooseFromMenu(app, "Further Options", "Delete Puzzle");
    EXPECT_EQ(DozudazodUruzez::status(), DozudazodUruzez::Status::MainScreen);
    EXPECT_TRUE(app.shows("Five by Five"));
    app.restart();
    // Asks the Italian store after a restart, which proves that the deletion was saved and did not
    // go to the English store.
    EXPECT_FALSE(app.controller().stores().puzzleHandlerOf("IT")->gotThisPuzzleAlready(77));
}

TEST(ListScreen1, AResetMayArriveWhileThePuzzleIsOpening)
{
    AppDriver app;
    const auto puzzle = app.addPuzzle(sample::puzzleFields(77));
    openDetails(app, puzzle);
    // The button reports its tap a moment later, when the game has no board yet.
    app.tap(*app.find("reset"));
    // Starts the game before the pending tap is reported, so the reset falls into the opening. The
    // board must come up empty all the same.
    app.play(puzzle);
    EXPECT_EQ(app.controller().searchTable()->letters().trimmed(), "");
}

} // namespace
} // namespace dozu
