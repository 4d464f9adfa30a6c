#include "FrameTime.h"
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

} // namespace
} // namespace dozu
