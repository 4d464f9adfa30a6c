#include "FrameTime.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "support/app/ClueViews.h"

namespace dozu {
namespace {

/// Flings the list under `start` up and down, and gives the 99th percentile of the frames, coasting included.
double flingingTime(AppDriver& app, QPointF start)
{
    constexpr int flings = 12;
    constexpr int framesWithFinger = 5;
    constexpr int coastingFrames = 30;

    std::vector<double> times;
    for (int fling = 0; fling < flings; ++fling) {
        const QPointF step = AppDriver::at(0, fling % 6 < 3 ? -40 : 40);
        app.press(start);
        for (int frame = 1; frame <= framesWithFinger; ++frame)
            times.push_back(ownTimeOfFrame(app, [&] { app.move(start + frame * step); }));
        app.release();
        for (int frame = 0; frame < coastingFrames; ++frame)
            times.push_back(ownTimeOfFrame(app, [] {}));
    }
    return bench::percentile(times, 99);
}

MEASUREMENT(flingingClues)
{
    AppDriver app;
    const ClueViews views(app);
    app.play(app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(21))));

    views.toggleOverview();
    app.screenshot();
    bench::report({"A frame of flinging the clue overview of a 21x21, own time, p99",
                   flingingTime(app, AppDriver::at(640, 450)), "ms", 2});

    views.turn(Orientation::RotatedLeft);
    app.screenshot();
    bench::report({"A frame of flinging a clue list of a 21x21, own time, p99",
                   flingingTime(app, app.controller().menu()->menuAcross().localToGlobal({140, 120})), "ms", 2});
}

struct OverviewFrames {
    double painting = 0;
    double showing = 0;
};

/// Plays a game and opens its overview `delay` frames after the game has come on the screen. Gives the own time of
/// the slowest frame from the opening until the overview is drawn, and of the slowest frame from then until every row
/// is painted.
OverviewFrames openOverview(AppDriver& app, const std::shared_ptr<APuzzleObject>& puzzle, int delay)
{
    DozudazodUruzez& controller = app.controller();
    controller.startGame(puzzle);
    app.advanceUntil([&] { return controller.searchTable() && controller.searchTable()->stage(); });
    app.advanceFrames(delay);
    app.screenshot();
    OverviewFrames slowest;
    slowest.showing = ownTimeOfFrame(app, [&] { controller.switchClueScreen(); });
    // The frame after the opening may still be drawing the overview, and already paints rows out of view.
    slowest.painting = ownTimeOfFrame(app, [] {});
    slowest.showing = std::max(slowest.showing, slowest.painting);
    while (!controller.clueScreen()->isPainted())
        slowest.painting = std::max(slowest.painting, ownTimeOfFrame(app, [] {}));
    app.advance(2000);
    controller.showListScreen();
    app.settle();
    return slowest;
}

MEASUREMENT(showingClues)
{
    OverviewFrames slowest;
    for (const Screen screen : {phoneScreen, tabletScreen}) {
        AppDriver app({.screen = screen});
        const auto puzzle = app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(21)));
        for (const int delay : {0, 1, 10, 30, 120}) {
            const OverviewFrames game = openOverview(app, puzzle, delay);
            slowest = {std::max(slowest.painting, game.painting), std::max(slowest.showing, game.showing)};
        }
    }
    bench::report({"Showing the clue overview of a 21x21 for the first time, slowest", slowest.showing, "ms", 50});
    bench::report({"Own time of the longest frame while the overview is painted in the background, 21x21",
                   slowest.painting, "ms", 16});
}

} // namespace
} // namespace dozu
