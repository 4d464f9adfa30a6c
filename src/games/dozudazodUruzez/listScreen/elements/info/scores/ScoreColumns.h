#pragma once

#include <array>

/// The columns of a high-score table.
namespace dozu::scoreColumns {

enum Column { Rank, Name, Time, Faults, Date, Count };

inline constexpr std::array<double, Count> left{39, 100, 340, 457, 550};

} // namespace dozu::scoreColumns
