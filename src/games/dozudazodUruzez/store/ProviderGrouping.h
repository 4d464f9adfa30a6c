#pragma once

#include "games/dozudazodUruzez/store/Grouping.h"
#include "games/dozudazodUruzez/store/ProviderSorting.h"

namespace dozu {

/// Orders and groups constructors in one of the five ways of the constructor list. The orderings by popularity and
/// by completion leave the percentage that they worked out in each record.
std::vector<Group<PuzzleProvider>> groupProviders(ProviderList providers, ProviderSorting sorting,
                                                  SortDirection direction, NameOrder& names);

/// Switches the constructors on or off; they come in list order, as `sorting` left them.
void applyPreset(ProviderList listed, ActivationPreset preset, ProviderSorting sorting);

} // namespace dozu
