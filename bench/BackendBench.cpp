#include "Figure.h"
#include "support/stores/BackendDriver.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace dozu {
namespace {

/// Turns the event loop until it has settled and gives its longest turn. Waiting is kept out of the turns.
double longestTurnUntilSettled()
{
    constexpr std::chrono::microseconds pause{100};
    double longest = 0;
    while (!EventLoop::isSettled()) {
        longest = std::max(longest, bench::wallMilliseconds([] { QCoreApplication::processEvents(); }));
        std::this_thread::sleep_for(pause);
    }
    return longest;
}

MEASUREMENT(puzzleDownload)
{
    constexpr int puzzleCount = 1000;
    BackendDriver driver({.puzzles = puzzleCount, .keepRequests = false});

    double longestTurn = 0;
    const double total = bench::wallMilliseconds([&] {
        for (const char* language : {"EN", "DE", "ES", "IT"}) {
            driver.client.getNewPuzzles(language, 0, Clock::now());
            longestTurn = std::max(longestTurn, longestTurnUntilSettled());
        }
    });
    if (driver.store.column("SELECT count(*) FROM puzzles").first().toInt() != puzzleCount)
        throw std::runtime_error("Not all puzzles reached the database");

    bench::report({.name = "Downloading 1,000 puzzles into the store", .value = total, .unit = "ms", .budget = 2000});
    bench::report(
        {.name = "Longest event-loop turn of that download", .value = longestTurn, .unit = "ms", .budget = 50});
}

} // namespace
} // namespace dozu
