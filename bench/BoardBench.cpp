#include "FrameTime.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "support/app/Solver.h"

#include <cmath>

namespace dozu {
namespace {

constexpr int side = 21;

std::shared_ptr<APuzzleObject> addLargePuzzle(AppDriver& app)
{
    return app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(side)));
}

MEASUREMENT(buildingAGame)
{
    AppDriver app;
    const auto puzzle = addLargePuzzle(app);
    std::vector<double> builds;
    for (int game = 0; game < 5; ++game) {
        app.controller().startGame(puzzle);
        double lastFrame = 0;
        while (!app.controller().searchTable()) {
            lastFrame = bench::wallMilliseconds([&] {
                app.advanceFrames();
                app.surface().finish();
            });
        }
        builds.push_back(lastFrame);
        app.waitForGame();
        app.controller().showListScreen();
        app.settle();
    }
    bench::report({"Building a 21x21 game, the first time", builds.front(), "ms", 150});
    bench::report({"Building a 21x21 game, median", bench::percentile(builds, 50), "ms", 150});
}

MEASUREMENT(typing)
{
    AppDriver app;
    Solver solver(app);
    app.play(addLargePuzzle(app));
    // A clue overview that has been shown gets every letter as well.
    app.controller().switchClueScreen();
    app.controller().switchClueScreen();
    solver.openKeyboard();
    solver.tapSquare({0, 0});
    SearchTable& board = solver.board();

    std::vector<double> times;
    int lateLetters = 0;
    for (int i = 0; i < 200; ++i) {
        const QPoint square = *board.selectedCell();
        const QString letter = *board.theGrid().at(square).solutionCharacter();
        app.surface().drawIfChanged();
        times.push_back(ownTimeOfFrame(app, [&] { board.charInput(letter); }));
        lateLetters +=
            app.surface().statistics().redrawn.contains(board.squareOnStage(square).center().toPoint()) ? 0 : 1;
    }
    bench::report({"A typed letter on a 21x21, own time, median", bench::percentile(times, 50), "ms", 1});
    bench::report({"A typed letter on a 21x21, own time, p95", bench::percentile(times, 95), "ms", 1});
    bench::report({"Typed letters missing from the next frame", static_cast<double>(lateLetters), "of 200", 0});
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
        const QPointF finger = centre + 300 * QPointF(std::sin(frame / 10.0), std::sin(frame / 17.0));
        times.push_back(ownTimeOfFrame(app, [&] { app.move(finger); }));
    }
    app.release();
    bench::report({"A frame of panning a 21x21, own time, p99", bench::percentile(times, 99), "ms", 2});
}

} // namespace
} // namespace dozu
