#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <vector>

/// Defines a measurement, which runs once and reports any number of figures:
///
///     MEASUREMENT(boardOpening)
///     {
///         const auto samples = bench::sampleMilliseconds(20, [&] { openBoard(); });
///         bench::report({.name = "Opening a board, p95", .value = bench::percentile(samples, 95), .unit = "ms",
///                        .budget = 300});
///     }
#define MEASUREMENT(name)                                                                                              \
    static void name##Body();                                                                                          \
    static void name(benchmark::State& state)                                                                          \
    {                                                                                                                  \
        dozu::bench::run(state, name##Body);                                                                           \
    }                                                                                                                  \
    BENCHMARK(name)->Iterations(1);                                                                                    \
    static void name##Body()

namespace dozu::bench {

/// One line of the table that `scripts/bench` prints.
struct Figure {
    enum class Bound { AtMost, AtLeast };

    QString name;
    double value = 0;
    QString unit;
    std::optional<double> budget;
    Bound bound = Bound::AtMost;

    bool missesBudget() const;
};

void report(Figure figure);

/// The figures reported since the last call.
std::vector<Figure> takeFigures();

/// Runs the body of a measurement and releases the class-wide state that it leaves.
void run(benchmark::State& state, const std::function<void()>& body);

/// What `work` takes in real time, in processor time of this thread, and in that of all threads.
double wallMilliseconds(const std::function<void()>& work);
double threadCpuMilliseconds(const std::function<void()>& work);
double processCpuMilliseconds(const std::function<void()>& work);

/// Reads through as much memory as the processor's largest cache holds, so that the work after it finds little of
/// its own data there, as after whatever else a program did in between.
void emptyCaches();

/// The real time of each of `count` runs.
std::vector<double> sampleMilliseconds(int count, const std::function<void()>& work);

/// The nearest-rank percentile: 50 is the median and 100 the maximum. Not a number without samples.
double percentile(std::vector<double> samples, double percent);

} // namespace dozu::bench
