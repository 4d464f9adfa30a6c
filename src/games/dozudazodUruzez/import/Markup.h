#pragma once

#include <QString>

namespace dozu {

/// What a text with HTML formatting shows, on one line. Angle brackets and ampersands that are no markup stay, as in
/// "<Sigh>" and "R&B".
QString withoutMarkup(QString html);

/// The text without control characters other than tabs and line breaks: no list or clue shows them, and the puzzle
/// XML cannot hold them.
QString withoutControls(QString text);

} // namespace dozu
