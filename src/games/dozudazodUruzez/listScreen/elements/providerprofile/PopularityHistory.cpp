#include "games/dozudazodUruzez/listScreen/elements/providerprofile/PopularityHistory.h"

#include "games/dozudazodUruzez/model/Numbers.h"

#include <QStringList>

namespace dozu {
namespace {

constexpr qsizetype mostWeeks = 520;
constexpr double largestPopularity = 1e15;

/// A history without a larger change from one week to the next has its first value raised, to give the curve a shape.
constexpr double largestFlatChange = 5;
constexpr double flatHistoryLift = 4;

std::vector<double> valuesOf(const QString& history)
{
    const QStringList pieces = history.split(u'ü');
    std::vector<double> values;
    for (const QString& piece : pieces.last(std::min(pieces.size(), mostWeeks))) {
        const double value = piece.toDouble();
        values.push_back(value > 0 && value <= largestPopularity ? value : 0);
    }
    return values;
}

} // namespace

std::vector<double> popularityPercentages(const QString& history)
{
    std::vector<double> values = valuesOf(history);
    const auto isLeap = [](double from, double to) { return std::abs(to - from) > largestFlatChange; };
    if (std::ranges::adjacent_find(values, isLeap) == values.end())
        values.front() += flatHistoryLift;

    const double maximum = std::ranges::max(values);
    for (double& value : values)
        value = roundHalfUp(100 * value / maximum);
    return values;
}

} // namespace dozu
