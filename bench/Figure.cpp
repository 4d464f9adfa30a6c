#include "Figure.h"

#include "platform/events/Lifetime.h"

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

} // namespace

bool Figure::missesBudget() const
{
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
    shutDownClassWideState();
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
    const auto rank = static_cast<std::size_t>(std::ceil(percent * static_cast<double>(samples.size()) / 100));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

} // namespace dozu::bench
