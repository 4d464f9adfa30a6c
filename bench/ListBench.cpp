/*
 * Compares scrolling through a long puzzle list with scrolling through a short one in the same
 * running app. Both lists are filled first and flung once unmeasured, then sampled in turns. The
 * sorting and memory figures come last and rely on the state that the flings leave behind: the
 * long list is the one shown.
 */
#include "Figure.h"
#include "FrameTime.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/time/Clock.h"
#include "scroller/ScrollBox.h"
#include "support/app/AppDriver.h"

#include <QFile>

namespace dozu {
namespace {

constexpr int fewPuzzles = 100;
constexpr int manyPuzzles = 5000;

/// Five puzzles a day, of fifteen by fifteen squares and with ratings.
void fillList(AppDriver& app, const QString& language, int count)
{
    constexpr double fifthOfADay = 86'400'000 / 5.0;
    PuzzleHandler& store = *app.controller().stores().puzzleHandlerOf(language);
    PuzzleFields fields = sample::puzzleFields(0, sample::gridOfSide(15));
    fields.source = app.controller().puzzleProvider().getProvider(1);
    fields.language = language;
    fields.noRatings = 20;
    fields.avgRating = 80;
    // Starts at the number of puzzles already loaded, so the store is topped up to `count` rather
    // than extended by it.
    for (auto number = std::ssize(store.getAllLoadedPuzzles()); number < count; ++number) {
        // The count keeps the ids of the two lists apart: 100 puzzles get 100,000 to 100,099 and
        // 5,000 get 5,000,000 to 5,004,999.
        fields.id = 1000.0 * count + static_cast<double>(number);
        fields.title = QString("Puzzle %1").arg(number);
        fields.publishDate = Clock::now() - static_cast<double>(number) * fifthOfADay;
        PuzzleFields own = fields;
        // Copies the implicitly shared XML. Without this the puzzles would all refer to one text,
        // and the memory figure would leave out nearly all of their XML.
        own.xml.detach();
        store.addSinglePuzzleNoResort(sample::puzzle(std::move(own)));
    }
}

/// Adds the own time of each frame while the list of `language` is flung down and up again. Every fling brings rows
/// whose views are not pooled.
void sampleFlings(AppDriver& app, const QString& language, std::vector<double>& samples)
{
    constexpr int flingsEachWay = 7;
    constexpr int framesPerFling = 30;
    const QPointF top = app.at(300, 300);
    const QPointF bottom = app.at(300, 900);
    app.controller().stores().setPuzzleLanguage(language);
    // fillList adds its puzzles without sorting, so the list has to be sorted before it is flung.
    app.controller().listview()->resort();
    for (int fling = 0; fling < 2 * flingsEachWay; ++fling) {
        const bool goesDown = fling < flingsEachWay;
        // A finger that moves up, from y = 900 to y = 300, scrolls the list down. The gesture
        // itself stays outside the samples, which hold only the frames after it.
        app.fling(goesDown ? bottom : top, goesDown ? top : bottom);
        for (int frame = 0; frame < framesPerFling; ++frame)
            samples.push_back(ownTimeOfFrame(app, [] {}));
    }
}

double residentMebibytes()
{
    // Takes the text between "VmRSS:" and the next "kB": 204800 kB gives 200 MiB. This works on
    // Linux only; without /proc the text is empty and the result is 0.
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

MEASUREMENT(puzzleList)
{
    constexpr int rounds = 5;
    AppDriver app;
    fillList(app, "DE", fewPuzzles);
    fillList(app, "EN", manyPuzzles);
    std::vector<double> warmUp;
    sampleFlings(app, "DE", warmUp);
    sampleFlings(app, "EN", warmUp);

    // The two lists take turns, so that a busy moment of the machine weighs on both.
    std::vector<double> few;
    std::vector<double> many;
    for (int round = 0; round < rounds; ++round) {
        // One call gives 2 * 7 * 30 = 420 samples, so five rounds give 2,100 for each list, and
        // about 21 frames lie above the 99th percentile.
        sampleFlings(app, "DE", few);
        sampleFlings(app, "EN", many);
    }
    const double withFew = bench::percentile(few, 99);
    const double withMany = bench::percentile(many, 99);
    bench::report({.name = "Flinging through 5,000 puzzles, own time per frame, p99",
                   .value = withMany,
                   .unit = "ms",
                   .budget = 2});
    bench::report({.name = "The same against 100 puzzles", .value = withMany / withFew, .unit = "x", .budget = 1.2});

    int sorting = 0;
    const auto resorts = bench::sampleMilliseconds(2 * puzzleSortingCount, [&] {
        // The last fling chose "EN", so this sorts the 5,000 puzzles. The type changes before each
        // run, starting with 1 and reaching 0 at the end of a cycle, and two cycles cover every
        // type twice.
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
