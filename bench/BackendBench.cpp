/*
 * Measures how long the event loop is held up while replies come in from a server. One measurement
 * first downloads 1,000 puzzles in four languages, then has the same driver take in replies at the
 * size limits. Both parts let the loop settle after each request, and the longest turn of either
 * goes into one figure. Each part checks what reached the store and throws if it is incomplete, so
 * that no time is reported for a download that did not happen.
 */
#include "Figure.h"
#include "LargestReplies.h"
#include "games/dozudazodUruzez/backend/DownloadQueue.h"
#include "games/dozudazodUruzez/backend/protocol/Endpoint.h"
#include "support/device/TurnTimer.h"
#include "support/stores/BackendDriver.h"
#include "support/stores/LongLists.h"

#include <chrono>

namespace dozu {
namespace {

/// Turns the event loop until it has settled and gives its longest turn. Waiting is kept out of the turns.
double longestTurnUntilSettled()
{
    constexpr std::chrono::minutes patience{1};
    TurnTimer turns;
    if (!turns.runUntil(EventLoop::isSettled, patience))
        throw std::runtime_error("The event loop does not settle");
    return turns.takeLongest().wall;
}

/// Has the server answer with the largest replies that the client lets through, both of tiny fields and of valid
/// entries, and with the largest modelled ones, and gives the longest turn of the event loop meanwhile.
double longestTurnOfTheLargestReplies(BackendDriver& driver)
{
    // Each group of ids starts at its own multiple of this number, which keeps the replies apart:
    // the unknown ids start at 10,000,000, the small puzzles at 15,000,000 and the second batch of
    // large ones at 20,000,000.
    constexpr double newId = 5'000'000;
    const auto commented = sample::puzzle(sample::puzzleFields(newId - 1));
    const auto [smallPuzzles, smallPuzzleCount] = bench::batchOfSmallPuzzles(3 * newId, endpoint::replyLimit::puzzles);
    // The order counts: the exchanges run from top to bottom on one driver, and what one leaves in
    // the download queue is there for the next.
    const std::vector<std::pair<std::vector<std::pair<const char*, QByteArray>>, std::function<void()>>> exchanges{
        {{{endpoint::catalogue, bench::tinyFields(endpoint::replyLimit::catalogue)}},
         [&] { driver.client.getNewPuzzles("EN", 0, Clock::now()); }},
        {{{endpoint::catalogue, bench::catalogue(newId, 1)},
          {endpoint::puzzles, bench::tinyFields(endpoint::replyLimit::puzzles)}},
         [&] { driver.client.getNewPuzzles("EN", 0, Clock::now()); }},
        {{{endpoint::providers, bench::tinyFields(endpoint::replyLimit::lists)}},
         [&] { driver.client.getProviders(); }},
        {{{endpoint::puzzleStatistics, bench::tinyFields(endpoint::replyLimit::lists)}},
         [&] { driver.client.updatePuzzles("EN"); }},
        {{{endpoint::providers, sample::constructorList(endpoint::replyLimit::lists)}},
         [&] { driver.client.getProviders(); }},
        {{{endpoint::readComments, sample::commentList(commented->id(), endpoint::replyLimit::lists)}},
         [&] { driver.client.loadComments(*commented); }},
        {{{endpoint::catalogue, bench::catalogue(newId + 1, DownloadQueue::largestBatch)},
          {endpoint::puzzles, bench::batchOfLargePuzzles(newId + 1)}},
         [&] { driver.client.getNewPuzzles("EN", 0, Clock::now()); }},
        // The backend knows none of these, so that its batches bring nothing and the retries soon end.
        {{{endpoint::catalogue, bench::catalogueOfSize(2 * newId, endpoint::replyLimit::catalogue)}},
         [&] { driver.client.getNewPuzzles("EN", 0, Clock::now()); }},
        // A batch that comes while those ids are still queued, and whose puzzles leave the queue from its newest end.
        {{{endpoint::catalogue, bench::catalogue(4 * newId, DownloadQueue::largestBatch)},
          {endpoint::puzzles, bench::batchOfLargePuzzles(4 * newId)}},
         [&] { driver.client.getNewPuzzles("EN", 0, Clock::now()); }},
        {{{endpoint::catalogue, bench::catalogue(3 * newId, 1)}, {endpoint::puzzles, smallPuzzles}},
         [&] { driver.client.getNewPuzzles("EN", 0, Clock::now()); }},
    };
    double longest = 0;
    for (const auto& [replies, ask] : exchanges) {
        for (const auto& [path, body] : replies)
            driver.server.answerWith(path, body, 1);
        ask();
        longest = std::max(longest, longestTurnUntilSettled());
    }
    // Looks up the last id of each batch. One that starts at newId + 1 ends at newId +
    // largestBatch, one that starts at 4 * newId ends one lower: with 25 puzzles these would be
    // 5,000,025 and 20,000,024.
    if (!driver.puzzle(newId + DownloadQueue::largestBatch) ||
        !driver.puzzle(4 * newId + DownloadQueue::largestBatch - 1) || !driver.puzzle(3 * newId + smallPuzzleCount - 1))
        throw std::runtime_error("The modelled batches or the small puzzles did not reach the store");
    // The number of comments has to match the limit exactly, so a list cut too short and one kept
    // too long both fail.
    if (!driver.store.providers().getProvider(endpoint::entryLimit::providers) ||
        std::ssize(driver.client.commentsOf(commented->id())) != endpoint::entryLimit::comments)
        throw std::runtime_error("The lists of valid entries were not taken in up to their limits");
    return longest;
}

MEASUREMENT(puzzleDownload)
{
    constexpr int puzzleCount = 1000;
    BackendDriver driver({.puzzles = puzzleCount, .keepRequests = false});

    double longestTurn = 0;
    const double total = bench::wallMilliseconds([&] {
        // The total is real time, waiting between turns included. Each language settles before the
        // next is asked for, so the four downloads add up.
        for (const char* language : {"EN", "DE", "ES", "IT"}) {
            driver.client.getNewPuzzles(language, 0, Clock::now());
            longestTurn = std::max(longestTurn, longestTurnUntilSettled());
        }
    });
    // Has to come before the largest replies, which add puzzles of their own to the same store and
    // would change the count.
    if (driver.store.column("SELECT count(*) FROM puzzles").first().toInt() != puzzleCount)
        throw std::runtime_error("Not all puzzles reached the database");
    longestTurn = std::max(longestTurn, longestTurnOfTheLargestReplies(driver));

    bench::report({.name = "Downloading 1,000 puzzles into the store", .value = total, .unit = "ms", .budget = 2000});
    constexpr double megabyte = 1 << 20;
    // This figure and the next are sizes, not times. They miss their budget once a modelled reply
    // no longer fits under its limit.
    bench::report({.name = "Batch modelled on 25 puzzles of 21 by 21 with long texts",
                   .value = static_cast<double>(bench::batchOfLargePuzzles(0).size()) / megabyte,
                   .unit = "MB",
                   .budget = endpoint::replyLimit::puzzles / megabyte});
    bench::report({.name = "Catalogue modelled on a year of daily puzzles from 30 constructors",
                   .value = static_cast<double>(bench::catalogue(0, bench::yearOfThirtyConstructors).size()) / megabyte,
                   .unit = "MB",
                   .budget = endpoint::replyLimit::catalogue / megabyte});
    bench::report({.name = "Longest event-loop turn of that download and of the largest replies allowed",
                   .value = longestTurn,
                   .unit = "ms",
                   .budget = 50});
}

} // namespace
} // namespace dozu
