#pragma once

#include <QString>

namespace dozu {

/// What a text with HTML formatting shows, on one line. Angle brackets and ampersands that are no markup stay, as in
/// "<Sigh>" and "R&B". The text must be a `validText`, and a reference to a character that no text may hold, such as
/// "&#0;", is left out as that character would be.
QString withoutMarkup(QString html);

} // namespace dozu
