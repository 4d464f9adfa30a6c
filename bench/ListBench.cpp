#include "Figure.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/time/Clock.h"
#include "scroller/ScrollBox.h"
#include "support/app/AppDriver.h"

#include <QFile>

#include <malloc.h>

namespace dozu {
namespace {

constexpr int fewPuzzles = 100;
constexpr int manyPuzzles = 5000;

/// Five puzzles a day, of fifteen by fifteen squares and with ratings.
void fillList(AppDriver& app, int count)
{
    constexpr double fifthOfADay = 86'400'000 / 5.0;
    PuzzleHandler& store = app.controller().puzzleHandler();
    PuzzleFields fields = sample::puzzleFields(0, sample::gridOfSide(15));
    fields.source = app.controller().puzzleProvider().getProvider(1);
    fields.noRatings = 20;
    fields.avgRating = 80;
    for (auto number = std::ssize(store.getAllLoadedPuzzles()); number < count; ++number) {
        fields.id = 10'000.0 + static_cast<double>(number);
        fields.title = QString("Puzzle %1").arg(number);
        fields.publishDate = Clock::now() - static_cast<double>(number) * fifthOfADay;
        PuzzleFields own = fields;
        own.xml.detach();
        store.addSinglePuzzleNoResort(sample::puzzle(std::move(own)));
    }
    app.controller().listview()->resort();
}

/// The 99th percentile of a frame's steps, bindings and batching while the list is flung down and up again. Every
/// fling brings rows whose views are not pooled.
double flingFrameTime(AppDriver& app)
{
    constexpr int rounds = 3;
    constexpr int flingsEachWay = 7;
    constexpr int framesPerFling = 30;
    const QPointF top = app.at(300, 300);
    const QPointF bottom = app.at(300, 900);
    std::vector<double> samples;
    for (int fling = 0; fling < 2 * rounds * flingsEachWay; ++fling) {
        const bool goesDown = fling / flingsEachWay % 2 == 0;
        app.fling(goesDown ? bottom : top, goesDown ? top : bottom);
        for (int frame = 0; frame < framesPerFling; ++frame) {
            const double steps = bench::threadCpuMilliseconds([&] { app.advanceFrames(); });
            if (app.surface().drawIfChanged())
                samples.push_back(steps + app.surface().statistics().ownTime.count());
        }
    }
    return bench::percentile(samples, 99);
}

double residentMebibytes()
{
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

MEASUREMENT(puzzleList)
{
    // What earlier measurements have freed is not to count as memory of this one.
    malloc_trim(0);
    AppDriver app;
    fillList(app, fewPuzzles);
    // A first run warms the caches up, so that the two that count compare fairly.
    flingFrameTime(app);
    const double withFew = flingFrameTime(app);
    fillList(app, manyPuzzles);
    const double withMany = flingFrameTime(app);
    bench::report({.name = "Flinging through 5,000 puzzles, own time per frame, p99",
                   .value = withMany,
                   .unit = "ms",
                   .budget = 2});
    bench::report({.name = "The same against 100 puzzles", .value = withMany / withFew, .unit = "x", .budget = 1.2});

    int sorting = 0;
    const auto resorts = bench::sampleMilliseconds(2 * puzzleSortingCount, [&] {
        app.controller().puzzleHandler().setSortingType(static_cast<PuzzleSorting>(++sorting % puzzleSortingCount));
        app.controller().listview()->resort();
    });
    bench::report({.name = "Re-sorting and re-binding 5,000 puzzles, slowest",
                   .value = bench::percentile(resorts, 100),
                   .unit = "ms",
                   .budget = 50});
    bench::report({.name = "Memory with 5,000 puzzles", .value = residentMebibytes(), .unit = "MiB", .budget = 300});
}

} // namespace
} // namespace dozu
