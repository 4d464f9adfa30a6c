/*
 * Converts texts to and from percent escapes, and numbers to text. `escape` works on UTF-16 units,
 * so a character beyond U+FFFF becomes two %uXXXX escapes, and `unescape` rejoins them simply by
 * putting the units next to each other again.
 */
#include "platform/codec/Escape.h"

#include "platform/codec/ValidText.h"

#include <QLocale>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace dozu {
namespace {

constexpr int hexadecimal = 16;
constexpr char16_t lastAscii = 0x7F;
constexpr char16_t lastLatin1 = 0xFF;

// The ASCII limit is needed because `isLetterOrNumber` also accepts letters such as "é", which
// must become "%E9".
bool staysUnescaped(QChar character)
{
    return character.unicode() <= lastAscii &&
           (character.isLetterOrNumber() || QStringView(u"@*_+-./").contains(character));
}

QString hexDigits(QChar character, int count)
{
    return QString::number(character.unicode(), hexadecimal).toUpper().rightJustified(count, '0');
}

/// The character whose code is the first `count` hex digits of `text`.
std::optional<QChar> characterOf(QStringView text, int count)
{
    // Every digit is checked because `toUShort` alone would also accept a sign, as in "+4".
    const auto isHexDigit = [](QChar digit) { return digit.unicode() <= lastAscii && std::isxdigit(digit.unicode()); };
    if (text.size() < count || !std::ranges::all_of(text.first(count), isHexDigit))
        return std::nullopt;
    return QChar(text.first(count).toUShort(nullptr, hexadecimal));
}

} // namespace

QString escape(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        if (staysUnescaped(character))
            escaped += character;
        else if (character.unicode() <= lastLatin1)
            escaped += '%' + hexDigits(character, 2);
        else
            escaped += "%u" + hexDigits(character, 4);
    }
    return escaped;
}

QString unescape(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    QStringView rest = text;
    for (qsizetype percent = rest.indexOf('%'); percent >= 0; percent = rest.indexOf('%')) {
        plain += rest.first(percent);
        rest = rest.sliced(percent + 1);
        const bool isWide = rest.startsWith('u');
        const int prefixLength = isWide ? 1 : 0;
        const int digitCount = isWide ? 4 : 2;
        const auto character = characterOf(rest.sliced(prefixLength), digitCount);
        // A "%" that starts no valid escape stays, and the scan goes on right behind it: "%%41"
        // becomes "%A".
        plain += character.value_or('%');
        if (character)
            rest = rest.sliced(prefixLength + digitCount);
    }
    // Checked only at the end, as the halves of a surrogate pair come from separate escapes, such
    // as "%uD83D%uDE00", and each alone would be dropped.
    return validText(plain += rest);
}

QString numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Minus zero gives "0" as well.
    return number == 0 ? "0" : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

} // namespace dozu
