/*
 * Checks each text on its own before adding it to the running total; a text or a total of exactly
 * the limit still passes.
 */
#include "games/dozudazodUruzez/model/TextLimits.h"

#include "platform/codec/DecodeError.h"

namespace dozu {

void TextLimits::count(const QString& text, const char* kind)
{
    if (text.size() > longestText)
        throw DecodeError(QString("it has %1 of more than %2 characters").arg(kind).arg(longestText));
    m_total += text.size();
    if (m_total > mostText)
        throw DecodeError(QString("it has more than %1 characters of text").arg(mostText));
}

} // namespace dozu
