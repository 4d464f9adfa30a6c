/*
 * Decides which characters a text may hold and drops the others. `validText` walks the UTF-16
 * units with `validLengthAt`, which judges single units by `mayHold` and accepts surrogates only
 * as a high one followed by a low one.
 */
#include "platform/codec/ValidText.h"

#include <algorithm>

namespace dozu {
namespace {

constexpr char32_t lastControl = 0x1F;
constexpr char32_t firstOtherControl = 0x7F;
constexpr char32_t lastOtherControl = 0x9F;
constexpr char32_t lastCharacter = 0x10FFFF;

/// The length of the character that starts at `index`, or 0 when the text may not hold it.
qsizetype validLengthAt(QStringView text, qsizetype index)
{
    const QChar first = text[index];
    if (!first.isSurrogate())
        return mayHold(first.unicode()) ? 1 : 0;
    const bool isPair = first.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
    return isPair ? 2 : 0;
}

} // namespace

bool mayHold(char32_t character)
{
    if (character == u'\t' || character == u'\n' || character == u'\r')
        return true;
    if (character <= lastControl || (character >= firstOtherControl && character <= lastOtherControl))
        return false;
    return !QChar::isSurrogate(character) && character != 0xFFFE && character != 0xFFFF && character <= lastCharacter;
}

QString validText(QString text)
{
    qsizetype index = 0;
    // Stops at the first forbidden character. A text without one is returned as it is, and no
    // second string is built.
    for (qsizetype length = 0; index < text.size() && (length = validLengthAt(text, index)) > 0;)
        index += length;
    if (index == text.size())
        return text;

    QString valid;
    valid.reserve(text.size());
    valid += QStringView(text).first(index);
    while (index < text.size()) {
        const qsizetype length = validLengthAt(text, index);
        valid += QStringView(text).sliced(index, length);
        // A forbidden unit has length 0 and is stepped over by 1, or the loop would never end.
        index += std::max<qsizetype>(length, 1);
    }
    return valid;
}

} // namespace dozu
