/*
 * Keeps the figures that measurements report and provides the clocks and statistics behind them.
 * report() adds to a list for the whole program, which takeFigures() hands over and empties. The
 * three timing functions share one routine and differ only in the clock they read.
 */
#include "Figure.h"

#include "platform/events/Lifetime.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace dozu::bench {
namespace {

std::vector<Figure> figures;

double millisecondsOn(clockid_t clock, const std::function<void()>& work)
{
    const auto read = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = read();
    work();
    return read() - start;
}

/// What the kernel reports of the first processor's largest cache, or a common size where it reports none.
qsizetype largestCacheBytes()
{
    constexpr qsizetype common = 32 << 20;
    const QString folder = "/sys/devices/system/cpu/cpu0/cache/index%1/size";
    qsizetype largest = 0;
    // The folders are numbered from 0 without gaps, so the first that cannot be opened ends the
    // search.
    for (int index = 0;; ++index) {
        QFile file(folder.arg(index));
        if (!file.open(QIODevice::ReadOnly))
            break;
        // For example "32768K".
        const QString size = QString::fromLatin1(file.readAll()).trimmed();
        // "32768K" becomes 32768 times 1024, or 33,554,432 bytes. A size without a letter is taken
        // as bytes and keeps its last digit.
        const qsizetype unit = size.endsWith('K') ? 1 << 10 : size.endsWith('M') ? 1 << 20 : 1;
        largest = std::max(largest, size.chopped(unit == 1 ? 0 : 1).toLongLong() * unit);
    }
    return largest > 0 ? largest : common;
}

} // namespace

bool Figure::missesBudget() const
{
    // Written as a negation so that a value that is not a number, as percentile() gives without
    // samples, misses its budget.
    return budget && !(bound == Bound::AtMost ? value <= *budget : value >= *budget);
}

void report(Figure figure)
{
    figures.push_back(std::move(figure));
}

std::vector<Figure> takeFigures()
{
    return std::exchange(figures, {});
}

void run(benchmark::State& state, const std::function<void()>& body)
{
    while (state.KeepRunning())
        body();
    // By now the body has returned and its local objects are gone, so nothing of it still uses the
    // shared state.
    shutDownClassWideState();
}

void emptyCaches()
{
    // One read brings in a whole line, so a single byte of each is enough.
    constexpr qsizetype cacheLine = 64;
    // Filled once, so that its pages are its own and not the one page of zeros that untouched memory shares.
    static const std::vector<char> filler(largestCacheBytes(), 1);
    long sum = 0;
    for (qsizetype place = 0; place < std::ssize(filler); place += cacheLine)
        sum += filler[place];
    // Keeps the compiler from dropping the loop, whose sum is not used otherwise.
    benchmark::DoNotOptimize(sum);
}

double wallMilliseconds(const std::function<void()>& work)
{
    return millisecondsOn(CLOCK_MONOTONIC, work);
}

double threadCpuMilliseconds(const std::function<void()>& work)
{
    return millisecondsOn(CLOCK_THREAD_CPUTIME_ID, work);
}

double processCpuMilliseconds(const std::function<void()>& work)
{
    return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID, work);
}

std::vector<double> sampleMilliseconds(int count, const std::function<void()>& work)
{
    std::vector<double> samples(count);
    std::ranges::generate(samples, [&] { return wallMilliseconds(work); });
    return samples;
}

double percentile(std::vector<double> samples, double percent)
{
    if (samples.empty())
        return std::nan("");
    std::ranges::sort(samples);
    // For 20 samples, 95 percent gives rank 19, the second largest. The clamp turns rank 0, from 0
    // percent, into the smallest sample.
    const auto rank = static_cast<std::size_t>(std::ceil(percent * static_cast<double>(samples.size()) / 100));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

} // namespace dozu::bench
