#pragma once

#include <QString>

namespace dozu {

/// What a text with HTML formatting shows, on one line. Angle brackets and ampersands that are no markup stay, as in
/// "<Sigh>" and "R&B".
QString withoutMarkup(QString html);

} // namespace dozu
