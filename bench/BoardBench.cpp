/*
 * Measures the board in a running app: building a game, opening and leaving the largest grid,
 * typing with and without a solution, and panning. Each run sets up its own AppDriver, brings the
 * board into the state it needs, and only then starts to take times. Opening and leaving are
 * judged by the longest turn of the event loop, typing and panning by the own time of single
 * frames. Checks between the steps throw when the expected screen or saved game is not there,
 * since the times would then mean nothing.
 */
#include "FrameTime.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/listScreen/dialogs/ImportDialog.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "games/dozudazodUruzez/model/PuzzleState.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "platform/device/Files.h"
#include "support/app/Solver.h"

#include <cmath>
#include <random>

namespace dozu {
namespace {

// The side of the usual large puzzle. openingAndLeaving and largestGrid have a `side` of their own
// that hides this one.
constexpr int side = 21;

std::shared_ptr<APuzzleObject> addLargePuzzle(AppDriver& app)
{
    return app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(side)));
}

// Starts the same puzzle five times and adds up the frames that build each game. The first build
// is also reported by itself, as it may have to make things that later games find ready. The
// median is the third smallest of the five.
MEASUREMENT(buildingAGame)
{
    AppDriver app;
    const auto puzzle = addLargePuzzle(app);
    std::vector<double> builds;
    // The tool bars join the portrait copy once all else is made.
    const auto isBuilt = [&] { return app.controller().myToolsP() && app.controller().myToolsP()->parent(); };
    for (int game = 0; game < 5; ++game) {
        app.controller().startGame(puzzle);
        // The turns from the one that starts the build, should it take more than one.
        double building = 0;
        // Runs one frame at a time and waits for its drawing to finish, so that drawing counts as
        // part of the build.
        while (!isBuilt()) {
            const double frame = bench::wallMilliseconds([&] {
                app.advanceFrames();
                app.surface().finish();
            });
            // Asked after the frame, so that the frame in which the clue screen appears is counted
            // in full, while the frames before it are left out.
            if (app.controller().clueScreen())
                building += frame;
        }
        builds.push_back(building);
        // The rest of the opening and the way back to the list stay out of the time. The next
        // round has to start from the list, with the last game gone.
        app.waitForGame();
        app.controller().showListScreen();
        app.settle();
    }
    bench::report({"Building a 21x21 game, the first time", builds.front(), "ms", 150});
    bench::report({"Building a 21x21 game, median", bench::percentile(builds, 50), "ms", 150});
}

// Real time in milliseconds. `leaving` keeps the slower of the two times that the game is left.
struct LongestTurns {
    double offer = 0;
    double opening = 0;
    double reopening = 0;
    double leaving = 0;
};

/// A saved game in which three squares of four hold a letter: right, wrong or in pencil.
PuzzleState playIn(const SearchTable& board)
{
    BoardSnapshot played = board.snapshot();
    int index = 0;
    for (BoardSnapshot::Square& square : played.squares) {
        // Blocks are passed over before the index moves on, so the pattern of four runs over the
        // letter squares alone.
        if (square.isBlock)
            continue;
        TableCellState& state = square.state;
        // Letter squares 0 to 3 get the right letter, a wrong one, the right one in pencil and
        // nothing; square 4 starts again with the right letter.
        switch (index++ % 4) {
        case 0:
            state.character = state.solutioncharachter;
            break;
        case 1:
            state.character = "Q";
            state.error = true;
            break;
        case 2:
            state.tempcharacter = state.solutioncharachter;
            break;
        default:
            break;
        }
    }
    return PuzzleState::createNew(played);
}

/// Opens an .ipuz file of a grid of `side` squares a side from the import offer, fills most of its squares and leaves
/// the game by its back button; then opens it again from its saved game after a restart, and leaves it once more: the
/// longest turn of each, in real time.
LongestTurns openingAndLeaving(int side)
{
    constexpr double dialogTime = 1000;
    AppDriver app;
    const QString path = app.dataFolder() + "/grid.ipuz";
    if (!writeFileAtomically(path, sample::ipuzOf(sample::gridOfSide(side), "Grid")))
        throw std::runtime_error("The puzzle file cannot be written");
    LongestTurns turns;
    // Taking the longest turns also starts them afresh. Done here, it keeps the start of the app
    // and the writing of the file out of the offer.
    app.takeLongestTurns();
    app.openFile(path);
    if (!app.advanceUntil([&] { return app.find<ImportDialog>() != nullptr; }))
        throw std::runtime_error("The file is not offered");
    app.advance(dialogTime);
    turns.offer = app.takeLongestTurns().wall;

    app.choose("OK");
    app.waitForGame();
    turns.opening = app.takeLongestTurns().wall;
    if (app.controller().puzzleWidth() != side || !app.shows("back"))
        throw std::runtime_error("The game is not shown");
    // Noted before the restart, after which the puzzle has to be found again in the new stores by
    // its language and id.
    const double id = app.controller().activePuzzle()->id();
    const QString language = app.controller().activePuzzle()->language();
    // Filled in only after the opening has been read off, and before leave() starts its own count,
    // so that neither figure includes it.
    app.controller().searchTable()->restore(playIn(*app.controller().searchTable()));

    // Used for the fresh game and for the reopened one. The turns are read before the check, which
    // therefore adds nothing to them.
    const auto leave = [&] {
        app.takeLongestTurns();
        app.choose("back");
        app.advance(dialogTime);
        turns.leaving = std::max(turns.leaving, app.takeLongestTurns().wall);
        if (app.shows("back"))
            throw std::runtime_error("The game is still shown");
    };
    leave();

    app.restart();
    const auto saved = app.controller().stores().puzzleHandlerOf(language)->getExistantPuzzle(id);
    // The saved game must not have been read yet, or the reopening would be measured without the
    // reading.
    if (!saved || saved->savedState())
        throw std::runtime_error("The played puzzle is not stored, or its saved game is already read");
    app.takeLongestTurns();
    app.play(saved);
    turns.reopening = app.takeLongestTurns().wall;
    // playIn() put right letters on the board, so a count of none found means that the play did
    // not come back.
    if (app.controller().searchTable()->letterStatistics().found == 0)
        throw std::runtime_error("The saved game is not shown");
    leave();
    return turns;
}

MEASUREMENT(largestGrid)
{
    constexpr double budget = 250;
    // The names of the figures below spell out 255x255 and have to change along with this
    // constant. The 21x21 figures have no budget and are there for comparison.
    constexpr int side = PuzzleDocument::largestSide;
    const LongestTurns largest = openingAndLeaving(side);
    const LongestTurns usual = openingAndLeaving(21);
    bench::report({"Showing the import offer of a 255x255 puzzle, longest turn", largest.offer, "ms", budget});
    bench::report({"Opening a 255x255 game, longest turn", largest.opening, "ms", budget});
    bench::report({"Opening a 255x255 game with play in it, longest turn", largest.reopening, "ms", budget});
    bench::report({"Leaving a 255x255 game, longest turn", largest.leaving, "ms", budget});
    bench::report({"Showing the import offer of a 21x21 puzzle, longest turn", usual.offer, "ms"});
    bench::report({"Opening a 21x21 game, longest turn", usual.opening, "ms"});
    bench::report({"Opening a 21x21 game with play in it, longest turn", usual.reopening, "ms"});
    bench::report({"Leaving a 21x21 game, longest turn", usual.leaving, "ms"});
}

// One time for each letter typed, and the number of letters that the frame after them did not
// show.
struct TypingTimes {
    std::vector<double> ownTimes;
    int lateLetters = 0;
};

/// Types `count` letters from the selected square on, each with the frame that shows it.
TypingTimes typeLetters(AppDriver& app, SearchTable& board, int count, const std::function<QChar(QPoint)>& letterFor)
{
    TypingTimes typing;
    for (int i = 0; i < count; ++i) {
        // Read before the letter goes in, as the input moves the selection on and the check below
        // needs the square that was typed into. A square has to be selected.
        const QPoint square = *board.selectedCell();
        const QChar letter = letterFor(square);
        // Draws what is still waiting, so that neither the time nor the redrawn area of the next
        // frame includes older changes.
        app.surface().drawIfChanged();
        typing.ownTimes.push_back(ownTimeOfFrame(app, [&] { board.charInput(letter); }));
        typing.lateLetters +=
            app.surface().statistics().redrawn.contains(board.squareOnStage(square).center().toPoint()) ? 0 : 1;
    }
    return typing;
}

/// A board of the large puzzle, ready for typing from its first square, with a clue overview that has been shown and
/// so gets every letter as well.
SearchTable& boardForTyping(AppDriver& app, const sample::XmlOptions& options = {})
{
    Solver solver(app);
    app.play(app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(side), options)));
    app.controller().switchClueScreen();
    app.controller().switchClueScreen();
    solver.openKeyboard();
    // Selects the square from which typeLetters() goes on; without a selection it has nothing to
    // read.
    solver.tapSquare({0, 0});
    return solver.board();
}

MEASUREMENT(typing)
{
    AppDriver app;
    SearchTable& board = boardForTyping(app);
    // Takes the letters from the grid's own solution, so the puzzle must have one. Of 200 times,
    // the median is the 100th smallest and p95 the 190th.
    const TypingTimes typing =
        typeLetters(app, board, 200, [&](QPoint square) { return *board.theGrid().at(square).solutionCharacter(); });
    bench::report({"A typed letter on a 21x21, own time, median", bench::percentile(typing.ownTimes, 50), "ms", 1});
    bench::report({"A typed letter on a 21x21, own time, p95", bench::percentile(typing.ownTimes, 95), "ms", 1});
    bench::report({"Typed letters missing from the next frame", static_cast<double>(typing.lateLetters), "of 200", 0});
}

MEASUREMENT(typingWithoutSolution)
{
    // As a prize puzzle or a locked file is solved: the answers as the player thinks them, a wrong letter now and then,
    // and a stretch in pencil.
    constexpr double wrongShare = 0.2;
    constexpr int lettersInPen = 160;
    constexpr int lettersInPencil = 80;
    AppDriver app;
    Solver solver(app);
    SearchTable& board = boardForTyping(app, {.withSolution = false});
    // The board has no solution to ask, so the answers come from the sample grid that the puzzle
    // was made of, by row and then by column.
    const QStringList answers = sample::gridOfSide(side);
    // A fixed seed gives the same letters and mistakes in each run, which keeps the figures
    // comparable.
    std::mt19937 random(7);
    std::bernoulli_distribution isWrong(wrongShare);
    std::uniform_int_distribution<int> anyLetter(u'A', u'Z');
    const auto letterFor = [&](QPoint square) {
        // A drawn letter is the right one by chance once in 26, so about 19 letters in 100 are
        // really wrong.
        return isWrong(random) ? QChar(anyLetter(random)) : answers[square.y()][square.x()];
    };

    TypingTimes typing = typeLetters(app, board, lettersInPen, letterFor);
    solver.tapPencil();
    const TypingTimes inPencil = typeLetters(app, board, lettersInPencil, letterFor);
    // Pen and pencil together make 240 times, whose p95 is the 228th smallest. The pencil times
    // are also reported alone, as 80 more among 160 could hide there.
    typing.ownTimes.insert(typing.ownTimes.end(), inPencil.ownTimes.begin(), inPencil.ownTimes.end());
    bench::report({"A typed letter on a 21x21 without its solution, own time, p95",
                   bench::percentile(typing.ownTimes, 95), "ms", 1});
    bench::report({"A typed letter on a 21x21 without its solution, own time, slowest",
                   bench::percentile(typing.ownTimes, 100), "ms"});
    bench::report({"A typed pencil letter on a 21x21 without its solution, own time, p95",
                   bench::percentile(inPencil.ownTimes, 95), "ms"});
}

MEASUREMENT(panning)
{
    AppDriver app;
    app.play(addLargePuzzle(app));
    const QPointF centre = QRectF({}, app.stage().size()).center();
    app.pinch(centre, 100, 400);
    app.advance(2000);

    std::vector<double> times;
    app.press(centre);
    for (int frame = 0; frame < 300; ++frame) {
        // Starts at the centre, where the finger was pressed, so the first move does not jump. The
        // two sines repeat after about 63 and 107 frames, which leads the finger along changing
        // paths, at most 300 from the centre on either axis.
        const QPointF finger = centre + 300 * QPointF(std::sin(frame / 10.0), std::sin(frame / 17.0));
        times.push_back(ownTimeOfFrame(app, [&] { app.move(finger); }));
    }
    app.release();
    bench::report({"A frame of panning a 21x21, own time, p99", bench::percentile(times, 99), "ms", 2});
}

} // namespace
} // namespace dozu
