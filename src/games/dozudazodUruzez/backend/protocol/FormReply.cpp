#include "games/dozudazodUruzez/backend/protocol/FormReply.h"

#include "games/dozudazodUruzez/backend/protocol/BackendRequest.h"
#include "platform/codec/Escape.h"
#include "platform/codec/ValidText.h"

#include <charconv>
#include <cmath>

namespace dozu {

namespace {

/// Unlike `QByteArray::fromPercentEncoding`, this keeps a "%" that starts no escape, as in "%u00FC".
QString formDecode(QByteArrayView encoded)
{
    constexpr int hexadecimal = 16;
    if (!encoded.contains('%') && !encoded.contains('+'))
        return QString::fromUtf8(encoded);
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (const char* at = encoded.begin(); at != encoded.end(); ++at) {
        unsigned char byte = *at == '+' ? ' ' : *at;
        unsigned char escaped = 0;
        if (*at == '%' && encoded.end() - at > 2 &&
            std::from_chars(at + 1, at + 3, escaped, hexadecimal).ptr == at + 3) {
            byte = escaped;
            at += 2;
        }
        bytes += static_cast<char>(byte);
    }
    return QString::fromUtf8(bytes);
}

} // namespace

FormReply::FormReply(const QByteArray& body)
{
    const QByteArrayView pairs = QByteArrayView(body).trimmed();
    for (qsizetype start = 0; start < pairs.size();) {
        const qsizetype ampersand = pairs.indexOf('&', start);
        const qsizetype end = ampersand < 0 ? pairs.size() : ampersand;
        const QByteArrayView pair = pairs.sliced(start, end - start);
        start = end + 1;
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            throw ForeignReply("it is no form body");
        m_lastKey = formDecode(pair.first(equals));
        m_values.insert(m_lastKey, formDecode(pair.sliced(equals + 1)));
    }
}

FormReply FormReply::entry(const char* kind, int index) const
{
    FormReply entry = *this;
    entry.m_prefix = kind + QString::number(index);
    return entry;
}

bool FormReply::has(const QString& key) const
{
    return m_values.contains(m_prefix + key);
}

QString FormReply::text(const QString& key) const
{
    return validText(m_values.value(m_prefix + key));
}

QString FormReply::unescaped(const QString& key) const
{
    return unescape(text(key));
}

QString FormReply::optionalText(const QString& key) const
{
    const QString value = unescaped(key);
    return value.isEmpty() ? QString() : value;
}

QStringList FormReply::list(const QString& key) const
{
    return unescaped(key).split(listSeparator);
}

bool FormReply::flag(const QString& key) const
{
    return text(key) == "true";
}

std::optional<double> FormReply::number(const QString& key) const
{
    return has(key) ? toNumber(text(key)) : std::nullopt;
}

std::optional<double> FormReply::toNumber(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace dozu
