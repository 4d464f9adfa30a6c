#pragma once

namespace dozu {

/// Turns the event loop until nothing is outstanding, and gives the most processor time of this thread that one turn
/// took, in milliseconds, so that other threads and other programs do not count. Throws when it does not settle.
double longestTurnUntilSettled();

} // namespace dozu
