#include "Figure.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/events/EventLoop.h"
#include "support/stores/StoreDriver.h"

#include <array>
#include <random>

namespace dozu {
namespace {

constexpr int largeLibrary = 5000;
constexpr int smallLibrary = 500;

/// Fifteen by fifteen, with the blocks of a daily crossword.
QStringList dailyGrid()
{
    QStringList grid = PuzzleFields::defaultThumbnail().first(15);
    return grid.replaceInStrings("0", "A").replaceInStrings("1", ".");
}

/// English puzzles of three years by a few hundred authors, many of them played, rated, bookmarked or imported.
void fillLibrary(StoreDriver& driver, int count)
{
    std::mt19937 engine(1);
    const auto below = [&](unsigned limit) { return static_cast<int>(engine() % limit); };
    const auto someTime = [&] { return StoreDriver::startTime - below(3 * 365 * 24) * StoreDriver::hour; };

    PuzzleFields fields = sample::puzzleFields(1, dailyGrid());
    fields.source = driver.addProvider(sample::providerFields(1, "Daily Grid"));
    for (int id = 1; id <= count; ++id) {
        fields.id = id;
        fields.title = QString("Puzzle %1").arg(id);
        fields.authorname = QChar('A' + below(26)) + QString("uthor %1").arg(below(15));
        fields.imported = below(2) == 0;
        fields.publishDate = someTime();
        fields.lastPlayDate = below(2) * someTime();
        fields.lastBookmarked = below(2) * someTime();
        fields.difficulty = below(8);
        fields.noRatings = below(50);
        fields.avgRating = fields.noRatings * (10 + below(41)) / 10;
        fields.noComments = below(600);
        driver.addPuzzle(fields);
    }
    EventLoop::settle();
}

std::array<double, puzzleSortingCount> orderingTimes(int count)
{
    // A small library orders in a few tenths of a millisecond, so it takes more samples to be as steady as a large
    // one. Each ordering starts with empty caches, as a user's does after the drawing and scrolling between two
    // taps: otherwise the records of a small library would stay in the processor's cache from one ordering to the
    // next and those of a large one would not, and the ratio of the two would measure the cache more than the sort.
    // The thread's processor time leaves out the moments in which other programs had the processor, but not the
    // caches they emptied meanwhile, which only ever add time: so the figure is a low percentile, the cost of an
    // ordering that nothing disturbed while it ran.
    const int runs = 31 * largeLibrary / count;
    StoreDriver driver;
    fillLibrary(driver, count);
    ScreenMetrics::isHD = true;
    PuzzleHandler& puzzles = driver.puzzles();
    puzzles.setTags({"thor 1", "puzzle 2"});

    // The orderings take turns, as they do for a user: one that ran again at once would find the processor primed.
    std::array<std::vector<double>, puzzleSortingCount> samples;
    for (int run = 0; run < runs; ++run) {
        for (int sorting = 0; sorting < puzzleSortingCount; ++sorting) {
            puzzles.setSortingType(static_cast<PuzzleSorting>(sorting));
            bench::emptyCaches();
            samples[sorting].push_back(bench::threadCpuMilliseconds([&] { puzzles.resort(); }));
        }
    }
    std::array<double, puzzleSortingCount> times{};
    std::ranges::transform(samples, times.begin(), [](const auto& taken) { return bench::percentile(taken, 5); });
    return times;
}

MEASUREMENT(modelLoading)
{
    constexpr int runs = 7;
    StoreDriver driver;
    fillLibrary(driver, largeLibrary);
    const auto onFreshConnection = [&](const std::function<void()>& work) {
        driver.close();
        driver.open();
        EventLoop::settle();
        return bench::wallMilliseconds(work);
    };

    std::vector<double> selects;
    std::vector<double> loads;
    for (int run = 0; run < runs; ++run) {
        selects.push_back(onFreshConnection([&] { driver.query("SELECT * FROM puzzles"); }));
        loads.push_back(onFreshConnection([&] { driver.load(); }));
    }
    const double load = bench::percentile(loads, 50);
    bench::report({.name = "Loading 5,000 puzzles", .value = load, .unit = "ms"});
    bench::report({.name = "Loading 5,000 puzzles, against a bare SELECT",
                   .value = load / bench::percentile(selects, 50),
                   .unit = "x",
                   .budget = 1.5});
}

MEASUREMENT(puzzleOrderings)
{
    const QStringList names{"date",      "author",   "difficulty", "rating",  "bookmark",
                            "last play", "keywords", "import",     "comments"};
    const auto small = orderingTimes(smallLibrary);
    const auto large = orderingTimes(largeLibrary);
    for (int sorting = 0; sorting < puzzleSortingCount; ++sorting) {
        const QString name = "Ordering 5,000 puzzles by " + names[sorting];
        bench::report({.name = name, .value = large[sorting], .unit = "ms", .budget = 16});
        bench::report(
            {.name = name + ", against 500", .value = large[sorting] / small[sorting], .unit = "x", .budget = 15});
    }
}

} // namespace
} // namespace dozu
