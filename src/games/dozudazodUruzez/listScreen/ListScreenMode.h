#pragma once

namespace dozu {

/// What the list screen shows.
enum class ListScreenMode { Puzzles, Providers, ProviderProfile, Options, Info, Help };

} // namespace dozu
