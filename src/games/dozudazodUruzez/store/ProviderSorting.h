#pragma once

namespace dozu {

/// The orderings of the constructor list, in the order of the sorting menu.
enum class ProviderSorting { Popularity, CompletionRate, Rating, Alphabet, LastPublication };

inline constexpr int providerSortingCount = 5;

/// The ways to switch the listed constructors on and off, in the order of their menu.
enum class ActivationPreset { Best10, Best25, Best50, Best75, DeactivateAll, ActivateAll, Randomly };

} // namespace dozu
