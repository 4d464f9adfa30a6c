#pragma once

#include <QString>

#include <vector>

namespace dozu {

/// The values of a history, which the backend joins with "ü", as whole percentages of the largest; never none.
/// What is no plausible popularity counts as 0, and of an endless history only the last ten years are read.
std::vector<double> popularityPercentages(const QString& history);

} // namespace dozu
