#pragma once

#include <QString>

namespace dozu {

/// A play time such as "1:02:05". A time that is negative or no number counts as 0.
QString hoursText(double seconds);
/// The same time as "62:05".
QString minutesText(double seconds);

} // namespace dozu
