#pragma once

#include <QString>

namespace dozu {

/// The escape form of ECMA-262 Annex B: %XX below 256, %uXXXX above; letters, digits and @*_+-./ stay.
QString escape(const QString& text);

/// Decodes every %XX and %uXXXX and leaves everything else, "+" included, as it is. What comes out is a `validText`:
/// a character that an escape such as "%00" names, or that stood there, and that no text may hold, is left out alone.
QString unescape(const QString& text);

/// A number in its shortest decimal form, without exponent for whole numbers: "3", "1.8", "1700000000000", "NaN".
QString numberText(double number);

} // namespace dozu
