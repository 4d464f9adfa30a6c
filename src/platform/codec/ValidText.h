#pragma once

#include <QString>

namespace dozu {

/// Whether a text may hold the character. None may hold the control characters other than tabs and line breaks,
/// U+FFFE, U+FFFF, or a code that is no character, such as half of a surrogate pair: no list or clue shows them, XML
/// forbids most of them, and the store would write half a pair as a question mark.
bool mayHold(char32_t character);

/// The text without the characters that it may not hold. Each is left out alone, so that the rest reads as if it had
/// never been there; a whole surrogate pair, such as an emoji, stays. Every decoder of texts from outside ends with it.
QString validText(QString text);

} // namespace dozu
