/*
 * Chooses a round step for an axis and lists the tick values that follow from it. The maximum of
 * the range picks the decade, which scales the step tables and sets the resolution; the span then
 * decides which table entry is wide enough. The resulting `Scale` goes back in with the same range
 * to get the ticks, and the intermediate ticks are built on those.
 */
#include "charts/util/Scale.h"

#include <QtMath>

#include <array>
#include <cmath>
#include <numeric>
#include <span>

namespace dozu::charts {
namespace {

constexpr auto xSteps =
    std::to_array<double>({0.1, 0.2, 0.3, 0.5, 1, 2, 3, 5, 10, 15, 20, 25, 50, 100, 125, 250, 300, 400, 500});
constexpr auto ySteps = std::to_array<double>(
    {0.1, 0.2, 0.25, 0.3, 0.5, 1, 2, 3, 5, 10, 15, 20, 25, 50, 100, 125, 250, 300, 400, 500, 600, 750, 800});

constexpr int mostTicks = 100;
constexpr double widestGapWithoutIntermediate = 100;
constexpr double tolerance = 5e-7;

/// 1 for a maximum in (1, 10], 2 in (10, 100], -1 in [0.1, 1), and 0 for 1 and for one that has no decade.
int decadeOf(double maximum)
{
    if (!std::isnormal(maximum) || maximum < 0)
        return 0;
    const double exponent = std::log10(maximum);
    return static_cast<int>(maximum > 1 ? std::ceil(exponent) : std::floor(exponent));
}

// A decade of 2, for maxima in (10, 100], gives 0.1, and 3 gives 1. A negative decade is used as
// it is, so -1 gives 0.1 as well.
double resolutionOf(int exponent)
{
    constexpr int digits = 3;
    return std::pow(10, exponent >= 0 ? exponent - digits : exponent);
}

/// The tables serve maxima from 0.1 to 1000 as they are, and grow or shrink tenfold with each decade beyond.
double chooseStep(std::span<const double> table, Range range, double leastShare, double leastStep)
{
    const int decade = decadeOf(range.high);
    // The factor is 1 for decades -1 to 3. A maximum of 20000 has decade 5, so its factor is 100
    // and the entry 50 stands for 5000.
    const double factor = std::pow(10, decade - std::clamp(decade, -1, 3));
    for (const double entry : table) {
        const double step = entry * factor;
        if (step / range.span() >= leastShare && step >= leastStep)
            return step;
    }
    // Reached when no entry is wide enough, and also for a span that is not a number, as every
    // comparison with it fails.
    return table.back() * factor;
}

bool isWhole(double number)
{
    return std::abs(number - std::round(number)) < tolerance;
}

} // namespace

Scale horizontalScale(Range range, double minModulo, double slantDegrees)
{
    // The least share of the span that a step takes: 0.12 for level labels, down to 0.08 at 90
    // degrees. A range from 0 to 50 needs a step of at least 6 and gets 10.
    const double leastShare = 0.12 - 0.04 * std::sin(qDegreesToRadians(slantDegrees));
    const int decade = decadeOf(range.high);
    return {chooseStep(xSteps, range, leastShare, minModulo), resolutionOf(decade > 0 ? decade - 1 : decade)};
}

Scale verticalScale(Range range, double slantDegrees)
{
    const double leastShare = 0.17 + 0.027 * std::sin(qDegreesToRadians(slantDegrees));
    return {chooseStep(ySteps, range, leastShare, 0), resolutionOf(decadeOf(range.high))};
}

std::vector<double> ticksOf(Range range, Scale scale)
{
    // Counts in units of the resolution. For 0.3 to 47 with a step of 10 and a resolution of 0.1,
    // a step is 100 units and the ends are 3 and 470, so the first multiple is 1, the count is 4,
    // and the ticks are 10, 20, 30 and 40. The tolerance absorbs rounding: 0.3 / 0.1 comes out
    // just under 3 and would be floored to 2.
    const double unitsPerStep = scale.modulo / scale.resolution;
    const double lowUnits = std::floor(range.low / scale.resolution + tolerance);
    const double highUnits = std::ceil(range.high / scale.resolution - tolerance);
    const double first = std::ceil(lowUnits / unitsPerStep - tolerance);
    const double count = std::floor(highUnits / unitsPerStep + tolerance) - first + 1;
    if (!std::isfinite(count) || count > mostTicks)
        return {};

    std::vector<double> ticks;
    for (int i = 0; i < count; ++i) {
        // Drops multiples that fall between units. With a step of 0.25 and a resolution of 0.1,
        // the range from -0.3 to 0.9 keeps 0 and 0.5 but not 0.25.
        if (isWhole((first + i) * unitsPerStep))
            ticks.push_back((first + i) * scale.modulo);
    }
    return ticks;
}

std::vector<double> intermediateTicksOf(Range range, Scale scale, double length)
{
    std::vector<double> neighbours = ticksOf(range, scale);
    if (neighbours.empty())
        return {};
    // One extra tick beyond each end lets the stretches before the first and after the last tick
    // have a middle too. Middles that land outside the range are filtered out below.
    neighbours.insert(neighbours.begin(), neighbours.front() - scale.modulo);
    neighbours.push_back(neighbours.back() + scale.modulo);

    std::vector<double> ticks;
    for (std::size_t i = 1; i < neighbours.size(); ++i) {
        const double gap = length * (neighbours[i] - neighbours[i - 1]) / range.span();
        const double middle = std::midpoint(neighbours[i - 1], neighbours[i]);
        const double share = range.shareOf(middle);
        if (gap > widestGapWithoutIntermediate && share > tolerance && share < 1 - tolerance)
            ticks.push_back(middle);
    }
    return ticks;
}

} // namespace dozu::charts
