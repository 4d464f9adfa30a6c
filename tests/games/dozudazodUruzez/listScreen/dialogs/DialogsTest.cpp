/*
 * Runs the dialogs inside the whole app and checks above all how they share the screen: which one
 * is visible, which one waits, and what happens to typed text meanwhile. Dialogs are opened
 * through the controller or by playing a puzzle, are answered by taps and keys, and leave their
 * traces in the options, the store and the backend's requests. Many steps hinge on the fade:
 * app.tap lets a test act while a dialog is still going, whereas advancing by the fade time lets
 * it settle. Two parameterised suites repeat the same rules for several arrivals and for several
 * moments of a game.
 */
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/listScreen/dialogs/ImportDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/LoadPuzzle.h"
#include "games/dozudazodUruzez/listScreen/dialogs/NoServerDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/NotesDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/PrizedrawDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/RatingDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/StoreRatingDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/CalendarButton.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/FramedInput.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/StarsLine.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementComment.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "games/dozudazodUruzez/shell/Dimmer.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "support/app/DetailLists.h"
#include "support/app/ShownTexts.h"
#include "support/stores/PuzzleFiles.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr double withCirclesAndNotes = 103;
constexpr double fiveByFive = 105;
constexpr double prizePuzzle = 108;
// Milliseconds after which a dialog that opens or closes has settled enough for the next step.
constexpr double fadeTime = 200;

AOptionsObject& options()
{
    return OptionsDialog::theOptionsObject();
}

// Takes the controller's method as a pointer, so one helper opens any dialog that needs no
// arguments, and waits until it can be used.
void show(AppDriver& app, void (DozudazodUruzez::*operation)())
{
    (app.controller().*operation)();
    app.advance(fadeTime);
}

// Selects all before typing, so the text replaces what the field held, such as a remembered name.
// The index follows the order in which the dialog's fields are found.
void enter(AppDriver& app, int fieldIndex, const QString& text)
{
    app.tap(*app.findAll<FramedInput>().at(fieldIndex));
    app.key(Qt::Key_A, Qt::ControlModifier);
    app.type(text);
}

/// Fills every square, with its solution where the puzzle carries one, so that the game ends.
void fillGrid(AppDriver& app)
{
    SearchTable& board = *app.controller().searchTable();
    const PuzzleDocument& document = app.controller().puzzleDocument();
    for (int y = 0; y < document.puzzleHeight; ++y) {
        for (int x = 0; x < document.puzzleWidth; ++x) {
            // A square that refuses the selection, such as a black one, leaves another cell
            // selected. Typing anyway would overwrite that other cell.
            board.select({x, y});
            if (board.selectedCell() != QPoint(x, y))
                continue;
            // The fallback letter only keeps the value defined. A puzzle without its solution gets
            // an E in every square, whatever the grid says.
            const QChar solution = board.theGrid().at({x, y}).solutionCharacter().value_or(u'E');
            board.charInput(document.solutionIncluded ? QString(solution) : "E");
        }
    }
}

void deleteAllPuzzles(AppDriver& app)
{
    app.controller().puzzleHandler().bulkDelete(DeleteRule::Kind::All);
}

/// The catalogue request of a refresh fails once, as it does when the line drops.
void failARefresh(AppDriver& app)
{
    // Just one failure is set up, so a RETRY in the dialog that follows succeeds.
    app.backend().fail(endpoint::catalogue, 1);
    app.controller().updateContent();
    app.advance(fadeTime);
}

void openAFile(AppDriver& app)
{
    app.openFile(sample::fixturePath("farm.jpz"));
    app.advance(fadeTime);
}

// Asks for the type of the dialog that is found first. With no dialog at all the cast of the null
// pointer gives null, so the answer is false.
template <typename T>
bool isOnTop(AppDriver& app)
{
    return dynamic_cast<T*>(app.find<Dialog>()) != nullptr;
}

std::vector<double> storedIds(AppDriver& app)
{
    std::vector<double> ids;
    for (const auto& puzzle : app.controller().puzzleHandler().getAllLoadedPuzzles())
        ids.push_back(puzzle->id());
    return ids;
}

// LoadPuzzle is the dialog that asks for the name here. The apostrophe and the comma are dropped,
// so "Zo'ë, " leaves "Zoë " with four characters and OKAY is refused; the B makes it five.
TEST(Dialogs, TheNameDialogOutlastsOthersAndWantsFiveCharacters)
{
    AppDriver app({.userName = std::nullopt});
    app.type("Zo'ë, ");
    app.choose("OKAY");
    // Another dialog comes over the unanswered one. Once it is cancelled, the name dialog and its
    // dimmed background must be there again.
    show(app, &DozudazodUruzez::showStoreRatingsDialog);
    app.choose("CANCEL");
    ASSERT_NE(app.find<LoadPuzzle>(), nullptr);
    EXPECT_NE(app.find<Dimmer>(), nullptr);

    app.tap(*app.find<FramedInput>());
    app.key(Qt::Key_End);
    app.type("B");
    app.choose("OKAY");
    EXPECT_EQ(app.find<Dimmer>(), nullptr);

    app.restart();
    EXPECT_EQ(app.find<LoadPuzzle>(), nullptr);
    EXPECT_EQ(options().userName(), "Zoë B");
    // Without a login the user goes by the temporary id.
    EXPECT_EQ(options().userID(), options().userIDTemp());
}

/// At a first start the settings load asks for the name whenever its answer comes, also while an offer is up.
TEST(Dialogs, AnOfferWaitsForTheNameUnlessItHasBeenDeclined)
{
    for (const bool isDeclined : {false, true}) {
        SCOPED_TRACE(isDeclined ? "declined" : "unanswered");
        AppDriver app;
        openAFile(app);
        // A plain tap, without waiting, so the declined offer is still fading out when the name
        // dialog arrives. It must not be taken for an interrupted one and brought back.
        if (isDeclined)
            app.tap(*app.find("CANCEL"));
        app.controller().showUserDialog();
        app.advance(fadeTime);
        // Exactly one dialog may show, whether the offer was still open or already on its way out.
        EXPECT_THAT(app.findAll<Dialog>(), ElementsAre(app.find<LoadPuzzle>()));

        app.type("Ada Solver\n");
        app.advance(fadeTime);
        EXPECT_EQ(app.find<ImportDialog>() != nullptr, !isDeclined);
    }
}

TEST(Dialogs, TheStorePromptComesUntilItIsAnswered)
{
    AppDriver app;
    app.download(fiveByFive);
    // Moves the remembered time 1.6 days into the past, 138,240,000 ms, so that the prompt is due
    // at the next start.
    options().setAppRated(options().appRated() - 1.6 * 24 * 3600 * 1000);
    app.restart();
    // The calendar opens right after the start and keeps the prompt away. That does not count as
    // an answer, so the next restart brings the prompt.
    show(app, &DozudazodUruzez::showCalendarDialog);
    EXPECT_EQ(app.find<StoreRatingDialog>(), nullptr);

    app.restart();
    app.choose("RATE");
    EXPECT_THAT(app.social().openedPages, SizeIs(1));
    app.restart();
    EXPECT_EQ(app.find<StoreRatingDialog>(), nullptr);
}

TEST(Dialogs, AFailedRetryIsOfferedAgainAndCancelEndsTheAsking)
{
    AppDriver app;
    int refreshesEnded = 0;
    // Counts the refreshes that have ended, failed ones included, since the backend is stopped
    // throughout. The subscription must live as long as the test, or the counting would stop.
    const Subscription ends = app.controller().backendHandler().listen("loadedRecent", [&] { ++refreshesEnded; });
    app.backend().stop();
    show(app, &DozudazodUruzez::showCalendarDialog);
    app.controller().updateContent(true);
    app.advance(fadeTime);
    // The failure waits for the calendar.
    app.choose("CANCEL");

    app.choose("RETRY");
    app.choose("CANCEL");
    // One for the first refresh and one for its retry; the CANCEL starts no further one.
    EXPECT_EQ(refreshesEnded, 2);
    // After the cancelled offer a further refresh still runs and ends, but fails without a dialog.
    // Elsewhere the same call does bring one, as failARefresh relies on.
    app.controller().updateContent();
    app.advance(fadeTime);
    EXPECT_EQ(refreshesEnded, 3);
    EXPECT_EQ(app.find<NoServerDialog>(), nullptr);
    EXPECT_EQ(app.find<Dimmer>(), nullptr);
}

// The comment holds characters with a meaning in a form body (&, =, % and a line break) and
// letters beyond ASCII, so an error in the encoding would change what arrives.
TEST(Dialogs, ARatingAndACommentArriveIntactAndOnce)
{
    AppDriver app;
    const auto puzzle = app.download(fiveByFive);
    app.play(puzzle);
    show(app, &DozudazodUruzez::showRatingDialog);
    // A tap in the middle of five stars gives three.
    app.tap(*app.find<StarsLine>());
    enter(app, 0, "Q&A = süß\n100%\n");
    // OKAY is pressed twice, the second time while the dialog is closing. The single request below
    // proves that the second press sends nothing.
    app.tap(*app.find("OKAY"));
    app.choose("OKAY");

    const auto ratings = app.backend().requests("writeRating");
    ASSERT_THAT(ratings, SizeIs(1));
    EXPECT_EQ(ratings[0].number("score"), 3);
    EXPECT_EQ(puzzle->myRating(), 3);
    // The line break at the end is trimmed, the one inside stays.
    EXPECT_EQ(puzzle->myComment(), "Q&A = süß\n100%");

    app.controller().gotoInfoScreen();
    // Finds the comment by its text and then goes up to its row, to check that the row's heading
    // ends with the author after a running number.
    const auto& comment = enclosing<ListElementComment>(scrollTo(app, "Q&A = süß\n100%"));
    EXPECT_THAT(shownTexts(comment), testing::Contains(testing::ResultOf(
                                         [](const QString& text) { return text.endsWith(". Ada Solver"); }, true)));
}

TEST(Dialogs, AFailedRequestWaitsUntilTheRatingIsGiven)
{
    AppDriver app;
    const auto puzzle = app.download(fiveByFive);
    app.play(puzzle);
    show(app, &DozudazodUruzez::showRatingDialog);
    const QRectF stars = app.find<StarsLine>()->boundsIn(nullptr);
    // 3.5 fifths of the width is the middle of the fourth star.
    app.tap({stars.left() + stars.width() * 3.5 / 5, stars.center().y()});
    enter(app, 0, "Tidy corners");
    failARefresh(app);
    // The failed refresh must neither cover nor close the rating. Its dialog comes up only after
    // the rating and the comment have been sent.
    EXPECT_TRUE(isOnTop<RatingDialog>(app));

    app.choose("OKAY");
    EXPECT_EQ(puzzle->myRating(), 4);
    EXPECT_EQ(puzzle->myComment(), "Tidy corners");
    const auto ratings = app.backend().requests("writeRating");
    ASSERT_THAT(ratings, SizeIs(1));
    EXPECT_EQ(ratings[0].number("score"), 4);
    EXPECT_THAT(app.backend().requests("writeComment"), SizeIs(1));
    EXPECT_TRUE(isOnTop<NoServerDialog>(app));
}

TEST(Dialogs, AFacebookLoginBringsTheCommentField)
{
    AppDriver app;
    app.play(app.download(fiveByFive));
    // An empty id stands for a user who is not logged in, for whom the dialog offers the login
    // line instead of the comment field.
    options().setUserID({});
    // A failed login must leave the dialog as it was, ready for another try on the same line.
    app.social().loginSucceeds = false;
    show(app, &DozudazodUruzez::showRatingDialog);
    app.choose("loginLine");
    app.advance(1000);
    EXPECT_EQ(app.find<FramedInput>(), nullptr);

    app.social().loginSucceeds = true;
    app.choose("loginLine");
    app.advance(fadeTime);
    EXPECT_NE(app.find<FramedInput>(), nullptr);
    EXPECT_EQ(app.social().requestedPermissions.last(), "public_profile,user_games_activity");
    app.choose("OKAY");

    // A profile that comes after the dialog's end is still taken.
    options().setUserID({});
    app.social().profile = {"77", "Late Comer"};
    show(app, &DozudazodUruzez::showRatingDialog);
    // Press and release by hand, without the time that choose would let pass, so that the dialog
    // can be removed before the profile comes.
    app.press(AppDriver::centreOf(*app.find("loginLine")));
    app.release();
    // The login outlives the dialog: its answer must reach the options without touching the dialog
    // that is gone.
    app.find<RatingDialog>()->removeFinal();
    app.advance(1000);
    EXPECT_EQ(options().userID(), "77");
    EXPECT_EQ(options().userName(), "Late Comer");
    EXPECT_EQ(app.find<RatingDialog>(), nullptr);
}

// Starts each test inside the prize puzzle's game, with the dialog that may open at its start
// already answered. What is left for the test is to fill the grid, which brings the entry form.
class PrizeDraw : public testing::Test {
protected:
    PrizeDraw()
    {
        app.play(app.download(prizePuzzle));
        if (app.shows("OKAY"))
            app.choose("OKAY");
    }

    AppDriver app;
};

TEST_F(PrizeDraw, WaitsForPortraitAndSendsOnlyAValidEntry)
{
    // The game is finished with the device on its side. The form exists then but stays invisible
    // until the device is upright.
    app.turn(Orientation::RotatedRight);
    fillGrid(app);
    app.advance(fadeTime);
    EXPECT_EQ(app.find<PrizedrawDialog>()->alpha(), 0);
    app.turn(Orientation::Default);
    app.advance(fadeTime);

    // Field 0 takes the name, field 2 the email and field 3 the address.
    enter(app, 0, "Ada Solver");
    enter(app, 2, "ada+prizes@mail.example");
    enter(app, 3, "1 Grid Lane");
    // Everything but the address is as in the accepted entry below: a single line is refused, two
    // lines pass.
    app.choose("SUBMIT");
    EXPECT_THAT(app.backend().requests("writePrizedraw"), SizeIs(0));

    enter(app, 3, "1 Grid Lane\nCrossington AB1 2CD");
    app.choose("SUBMIT");
    const auto entries = app.backend().requests("writePrizedraw");
    ASSERT_THAT(entries, SizeIs(1));
    // The entry carries the letters of the grid, and fillGrid writes E into every square when the
    // puzzle comes without its solution.
    EXPECT_TRUE(entries[0].parameterText.contains("EEE"));
    EXPECT_NE(app.find<RatingDialog>(), nullptr);
    // By the time the rating shows, the game behind it has been closed.
    EXPECT_EQ(app.controller().searchTable(), nullptr);
}

TEST_F(PrizeDraw, KeepsWhatWasTypedWhenAnotherDialogComes)
{
    fillGrid(app);
    app.advance(fadeTime);
    enter(app, 2, "unfinished@");
    // The import offer arrives while the form is open. It has to queue, so the form is still the
    // only dialog.
    app.controller().showImportDialog(app.addPuzzle(sample::puzzleFields(-1)));
    EXPECT_THAT(app.findAll<Dialog>(), ElementsAre(app.find<PrizedrawDialog>()));

    // The offer waits for the form, and the rating for the offer.
    app.choose("CANCEL");
    // Cancelling keeps the text for the next time, even though it is no valid address yet.
    EXPECT_EQ(options().email(), "unfinished@");
    EXPECT_THAT(app.findAll<Dialog>(), ElementsAre(app.find<ImportDialog>()));
    app.choose("CANCEL");
    EXPECT_THAT(app.findAll<Dialog>(), ElementsAre(app.find<RatingDialog>()));
}

TEST_F(PrizeDraw, OpensNoRatingBesideADialogThatComesWhileItFadesOut)
{
    fillGrid(app);
    app.advance(fadeTime);
    // Tapped without waiting, so the offer arrives while the form fades out. The rating that would
    // follow the form must not open beside it.
    app.tap(*app.find("CANCEL"));
    app.controller().showImportDialog(app.addPuzzle(sample::puzzleFields(-1)));
    app.advance(fadeTime);
    EXPECT_THAT(app.findAll<Dialog>(), ElementsAre(app.find<ImportDialog>()));
}

TEST_F(PrizeDraw, TheRatingFollowsTheServerDialogOfAFailedEntry)
{
    fillGrid(app);
    app.advance(fadeTime);
    enter(app, 0, "Ada Solver");
    enter(app, 2, "ada@mail.example");
    enter(app, 3, "1 Grid Lane\nCrossington AB1 2CD");
    // Fails only the first attempt, so the entry sent by RETRY goes through.
    app.backend().fail("writePrizedraw", 1);
    app.choose("SUBMIT");
    app.advance(fadeTime);
    // The rating has to hold back while the failure is unanswered; otherwise two dialogs would
    // show at once.
    EXPECT_THAT(app.findAll<Dialog>(), ElementsAre(app.find<NoServerDialog>()));

    app.choose("RETRY");
    // The failed attempt and its repetition. Only after the second does the rating appear.
    EXPECT_THAT(app.backend().requests("writePrizedraw"), SizeIs(2));
    EXPECT_THAT(app.findAll<Dialog>(), ElementsAre(app.find<RatingDialog>()));
}

/// A dialog that holds the user, with a way to open it and put something into it, and the button that ends it.
struct InputDialog {
    const char* name;
    std::function<void(AppDriver&)> open;
    const char* close = "CANCEL";
};

/// What arrives from outside, and the answer that ends its dialog.
struct Arrival {
    const char* name;
    std::function<void(AppDriver&)> arrive;
    std::function<bool(AppDriver&)> isShown;
    const char* answer;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in its
// messages instead of the bytes of the struct.
void PrintTo(const Arrival& arrival, std::ostream* out)
{
    *out << arrival.name;
}

// The parameter is what arrives; the dialogs it meets are walked through inside the test, so every
// arrival is tried against each of them.
class AnInputDialog : public testing::TestWithParam<Arrival> {};

TEST_P(AnInputDialog, OutlastsWhatArrivesFromOutsideWhichShowsAfterIt)
{
    // Builds an opener from a controller method. The inner lambda copies the pointer, because it
    // is stored in the list and called long after this one has returned.
    const auto showing = [](void (DozudazodUruzez::*operation)()) {
        return [operation](AppDriver& app) {
            show(app, operation);
            // The calendar and others without a text field are only opened; the later check of
            // "birds" is skipped for them too.
            if (!app.findAll<FramedInput>().empty())
                enter(app, 0, "birds");
        };
    };
    const std::vector<InputDialog> dialogs{
        {"keyword filter", showing(&DozudazodUruzez::showTagsDialog)},
        {"delete by keywords", showing(&DozudazodUruzez::showDeleteTagsDialog)},
        {"delete by rating", showing(&DozudazodUruzez::showDeleteRatingsDialog)},
        {"calendar", showing(&DozudazodUruzez::showCalendarDialog)},
        {"prize draw",
         [](AppDriver& app) {
             app.play(app.download(prizePuzzle));
             if (app.shows("OKAY"))
                 app.choose("OKAY");
             fillGrid(app);
             app.advance(fadeTime);
             enter(app, 0, "birds");
         }},
        // The notes show at a puzzle's first play only, so they would not come again.
        {"notes", [](AppDriver& app) { app.play(app.download(withCirclesAndNotes)); }, "OKAY"},
    };
    const Arrival& arrival = GetParam();
    // One app serves all rounds, so each round has to end with no dialog left, or the next would
    // start with the wrong one on top.
    AppDriver app;
    for (const InputDialog& input : dialogs) {
        SCOPED_TRACE(input.name);
        input.open(app);
        // Keeps the object itself, so that the check after the arrival notices a dialog that was
        // closed and opened anew, not just one of another type.
        const Dialog* answered = app.find<Dialog>();
        arrival.arrive(app);
        EXPECT_THAT(app.findAll<Dialog>(), ElementsAre(answered));
        if (const auto fields = app.findAll<FramedInput>(); !fields.empty())
            EXPECT_EQ(fields.front()->text(), "birds");

        app.choose(input.close);
        app.advance(fadeTime);
        // Nothing arrives again after the close: what shows now is the arrival that has been
        // waiting.
        EXPECT_TRUE(arrival.isShown(app));
        app.choose(arrival.answer);
        app.advance(fadeTime);
        // Leaving the prize draw brings a rating as well, which must go before the next round.
        if (app.find<RatingDialog>())
            app.choose("OKAY");
    }
}

// The names become part of the test names, for which GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, AnInputDialog,
                         testing::Values(Arrival{"FailedRequest", failARefresh, isOnTop<NoServerDialog>, "RETRY"},
                                         Arrival{"OpenedFile", openAFile, isOnTop<ImportDialog>, "CANCEL"}),
                         [](const auto& info) { return info.param.name; });

/// The name field gets the keys back from each dialog that can come over it.
TEST(Dialogs, TheNameFieldHasTheKeysAgainOnceADialogOverItHasGone)
{
    AppDriver app({.userName = std::nullopt});
    app.type("Ada ");
    failARefresh(app);
    // The hidden field takes no keys meanwhile.
    EXPECT_THROW(app.type("x"), std::logic_error);
    // The retry succeeds and its dialog goes. The field must have kept "Ada " and take the next
    // keys without being tapped, so that the pieces add up to "Ada Lovelace".
    app.choose("RETRY");
    app.type("Lov");
    show(app, &DozudazodUruzez::showStoreRatingsDialog);
    app.choose("CANCEL");
    app.type("elace\n");
    EXPECT_EQ(options().userName(), "Ada Lovelace");
}

/// A dialog that opens as a game starts or ends, and the way to it from the tap on the puzzle's row.
struct GameMoment {
    const char* name;
    Screen screen;
    double puzzle;
    const char* row;
    // Does nothing for the notes, which open by themselves when the game starts.
    std::function<void(AppDriver&)> reach;
    std::function<bool(AppDriver&)> isShown;
};

void PrintTo(const GameMoment& moment, std::ostream* out)
{
    *out << moment.name;
}

// The two button texts belong to different dialogs: OKAY closes what opens with the game, OK the
// results after it. Each is pressed only if it is there, as not every puzzle brings both.
void finishGame(AppDriver& app)
{
    if (app.shows("OKAY"))
        app.choose("OKAY");
    fillGrid(app);
    app.advance(fadeTime);
    if (app.shows("OK"))
        app.choose("OK");
}

class AGameMoment : public testing::TestWithParam<GameMoment> {};

/// Reached as the real app reaches it: from a tap on the row, through the wait screen, drawn at every frame.
TEST_P(AGameMoment, BringsItsDialogOverADimmedScreen)
{
    constexpr double longAfter = 1000;
    constexpr double dimmedAlpha = 0.8;
    // The share of its brightness that a pixel keeps under the dimmer. With a standard opacity of
    // 0.5, for example, 1 - 0.8 * 0.5 leaves 0.6.
    const double dimmedShare = 1 - dimmedAlpha * Dimmer::standardOpacity;
    const GameMoment& moment = GetParam();
    AppDriver app({.screen = moment.screen});
    app.download(moment.puzzle);
    app.advance(fadeTime);
    // Must be set before the row is tapped, so that the opening itself is drawn frame by frame and
    // not only the final state.
    app.surface().setDrawsEveryFrame(true);
    app.choose(moment.row);
    app.waitForGame();
    moment.reach(app);
    app.advance(longAfter);

    const Dimmer* dimmer = app.find<Dimmer>();
    ASSERT_TRUE(moment.isShown(app));
    ASSERT_NE(dimmer, nullptr);
    // The last child is drawn over its siblings, so this is what puts the dimmer in front of the
    // screen.
    EXPECT_EQ(dimmer->parent()->children().back().get(), dimmer);
    EXPECT_NEAR(dimmer->alpha(), dimmedAlpha, 1e-9);
    // Only the notes go on to the pixel check, which needs a white square that the dialog leaves
    // uncovered.
    if (!app.find<NotesDialog>())
        return;
    // A white square of the top row, beside the notes.
    const QRectF square = app.controller().searchTable()->squareOnStage({0, 0});
    const QPoint blank = (square.center() + QPointF(0, square.height() / 4)).toPoint();
    const int dimmed = qGray(app.screenshot().pixel(blank));
    app.choose("OKAY");
    app.advance(longAfter);
    const int white = qGray(app.screenshot().pixel(blank));
    // Guards the comparison below: a dark pixel would be near its dimmed value with any dimmer, or
    // with none.
    EXPECT_GT(white, 200);
    EXPECT_NEAR(dimmed, white * dimmedShare, 3);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, AGameMoment,
                         testing::Values(GameMoment{"NotesOnAPhone", phoneScreen, withCirclesAndNotes,
                                                    "Between the Covers", [](AppDriver&) {}, isOnTop<NotesDialog>},
                                         GameMoment{"NotesOnATablet", tabletScreen, withCirclesAndNotes,
                                                    "Between the Covers", [](AppDriver&) {}, isOnTop<NotesDialog>},
                                         GameMoment{"RatingAfterTheResults", phoneScreen, fiveByFive, "Five by Five",
                                                    finishGame, isOnTop<RatingDialog>},
                                         GameMoment{"PrizeDraw", phoneScreen, prizePuzzle, "The Prize Puzzle",
                                                    finishGame, isOnTop<PrizedrawDialog>}),
                         [](const auto& info) { return info.param.name; });

/// Notes far taller than their window.
const DisplayObject& showLongNotes(AppDriver& app)
{
    // The notes are made of 500 lines. The returned reference is good only as long as the dialog
    // stays open.
    auto fields = sample::puzzleFields(1);
    fields.info = QString("One line of many.\n").repeated(500);
    app.controller().showInfoDialog(*app.addPuzzle(fields));
    app.advance(fadeTime);
    return *app.findAll([](const DisplayObject& o) { return o.name() == "notes"; }).at(0);
}

// The position y runs from 0, with the first line at the top, down to the window's height less
// that of the notes. With a window of 600 and notes of 10,000, for instance, the lower end is at
// -9400.
TEST(Dialogs, LongNotesFollowTheFingerCoastAndStopAtTheirEnds)
{
    AppDriver app;
    const DisplayObject& notes = showLongNotes(app);
    const double windowHeight = notes.parent()->clipRect()->height();
    const QPointF middle = QRectF({}, app.stage().size()).center();
    // The finger is released right after its movement, without a rest, so the notes still have
    // speed and coast on.
    const auto dragBy = [&](double distance) {
        app.press(middle);
        app.move(middle + AppDriver::at(0, distance));
        app.advanceFrames();
        app.release();
    };
    EXPECT_GT(notes.height(), 1000);

    dragBy(-20);
    EXPECT_NEAR(notes.y(), -20, 0.01);
    app.advance(1000);
    // The finger moved them by 20, and coasting adds another 100 before they come to rest.
    EXPECT_NEAR(notes.y(), -120, 0.1);
    dragBy(-500);
    app.advance(1000);
    EXPECT_NEAR(notes.y(), windowHeight - notes.height(), 0.01);
    dragBy(500);
    app.advance(1000);
    EXPECT_EQ(notes.y(), 0);
}

// An interruption ends the drag in place of the finger. Neither it nor the release that comes
// later may set the notes coasting.
TEST(Dialogs, NotesStayWhereTheFingerLeftThemAfterACancel)
{
    AppDriver app;
    const DisplayObject& notes = showLongNotes(app);
    const QPointF middle = QRectF({}, app.stage().size()).center();
    for (const auto& [name, ending] : app.interruptions()) {
        app.press(middle);
        for (int frame = 1; frame <= 3; ++frame) {
            app.move(middle + AppDriver::at(0, -20 * frame));
            app.advanceFrames();
        }
        ending();
        // Read right after the interruption, so any movement in the following second shows. The
        // next interruption starts from wherever this one left the notes.
        const double left = notes.y();
        app.release();
        app.advance(1000);
        EXPECT_EQ(notes.y(), left) << name;
    }
}

TEST(Dialogs, TheCalendarDownloadsJustTheChosenDays)
{
    AppDriver app;
    // Gives a point inside a day's cell, in a grid of seven columns and six rows counted from 0.
    // The grid is looked up at each call because every calendar dialog is a new one.
    const auto cell = [&](int column, int row) {
        const QRectF grid = app.find("days")->boundsIn(nullptr);
        return grid.topLeft() + QPointF((column + 0.5) * grid.width() / 7, (row + 0.7) * grid.height() / 6);
    };
    deleteAllPuzzles(app);
    app.backend().clearRequests();
    show(app, &DozudazodUruzez::showCalendarDialog);
    // A day is tapped and then the last calendar button. DOWNLOAD must send nothing after that,
    // which is why the earlier requests were cleared.
    app.tap(cell(1, 1));
    app.tap(*app.findAll<CalendarButton>().back());
    app.choose("DOWNLOAD");
    EXPECT_THAT(app.backend().requests("getDozudazodUruzezs"), SizeIs(0));

    // January 2024 begins on a Monday.
    show(app, &DozudazodUruzez::showCalendarDialog);
    // Cell (0, 0) is Sunday, 31 December 2023. Cell (3, 1) lies 7 + 3 days later, on 10 January,
    // and both ends belong to the range.
    app.drag(cell(0, 0), cell(3, 1));
    app.choose("DOWNLOAD");
    const auto& puzzles = app.controller().puzzleHandler().getAllLoadedPuzzles();
    // Without any puzzle the loop below would check nothing and pass.
    ASSERT_THAT(puzzles, testing::Not(testing::IsEmpty()));
    for (const auto& puzzle : puzzles) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(puzzle->publishDate())).date();
        EXPECT_TRUE(QDate(2023, 12, 31) <= day && day <= QDate(2024, 1, 10)) << puzzle->id();
    }
}

TEST(Dialogs, KeywordsAndRatingsPickJustTheirPuzzles)
{
    AppDriver app;
    deleteAllPuzzles(app);
    const auto add = [&](double id, const QString& title, double meanRating) {
        auto fields = sample::puzzleFields(id);
        fields.title = title;
        fields.noRatings = 10;
        // This field takes the sum of the ratings, not their mean: ten ratings with a mean of 2.9
        // make 29.
        fields.avgRating = 10 * meanRating;
        app.addPuzzle(fields);
    };
    add(1, "Spring Birds", 4);
    add(2, "Autumn Birds", 4);
    add(3, "Spring Rain", 2.9);
    add(4, "Winter Sun", 3);

    PuzzleHandler& store = app.controller().puzzleHandler();
    store.setSortingType(PuzzleSorting::Keywords);
    show(app, &DozudazodUruzez::showTagsDialog);
    app.type("BIRDS, rain");
    app.choose("OK");
    // One matching word is enough, and case does not matter: the two with Birds and the one with
    // Rain, but not "Winter Sun".
    EXPECT_EQ(store.numberPuzzlesAct(), 3);

    show(app, &DozudazodUruzez::showDeleteTagsDialog);
    // Blank pieces are no keywords. If they counted, every title would match and the store would
    // be emptied.
    app.type(",    ,");
    app.choose("Logical AND");
    app.choose("DELETE");
    EXPECT_THAT(storedIds(app), SizeIs(4));
    show(app, &DozudazodUruzez::showDeleteTagsDialog);
    // The AND chosen in the dialog before is still in force, so only puzzle 1 has both words. With
    // OR, puzzles 2 and 3 would go as well.
    app.type("spring, birds");
    app.choose("DELETE");
    EXPECT_THAT(storedIds(app), ElementsAre(2, 3, 4));

    // The knob goes from a fifth of its track, which is 490 units long, to the middle.
    show(app, &DozudazodUruzez::showDeleteRatingsDialog);
    const QPointF knob = AppDriver::centreOf(*app.find("sliderHandle"));
    // A fifth of the track is 98 units, and 98 + 147 = 245 is half of 490.
    app.drag(knob, knob + AppDriver::at(147, 0));
    app.choose("DELETE");
    // Puzzle 3 goes with its 2.9, while puzzle 4 with exactly 3 stays.
    EXPECT_THAT(storedIds(app), ElementsAre(2, 4));
}

} // namespace
} // namespace dozu
