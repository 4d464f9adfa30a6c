#pragma once

#include <functional>

namespace dozu {

/// The longest turn of the UI thread's event loop from `act` on until the loop has settled, in milliseconds of the
/// thread's own processor time; `act` counts as a turn of its own. Waiting, work on other threads and the programs
/// that share the machine are kept out. Throws when the loop does not settle within two minutes.
double longestTurnUntilSettled(const std::function<void()>& act);

} // namespace dozu
