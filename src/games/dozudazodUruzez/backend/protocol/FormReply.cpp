#include "games/dozudazodUruzez/backend/protocol/FormReply.h"

#include "games/dozudazodUruzez/backend/protocol/BackendRequest.h"
#include "platform/codec/Escape.h"
#include "platform/codec/ValidText.h"

#include <QRegularExpression>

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

/// The entry to which a key belongs: that of its first number. A key that may be cut tells it only if it goes on
/// after the number.
std::optional<int> entryIndexOf(const QString& key, bool mayBeCut = false)
{
    static const QRegularExpression number("(\\d+)(\\D|$)");
    const QRegularExpressionMatch match = number.match(key);
    bool isIndex = false;
    const int index = match.captured(1).toInt(&isIndex);
    return isIndex && !(mayBeCut && match.captured(2).isEmpty()) ? std::optional(index) : std::nullopt;
}

/// Whether two replies end alike: with the same key, and values of the same length. Cut short, one of them would
/// be shorter; only a value that changes with every reply, such as the server's time, may differ in its digits.
bool isSameEnding(const QByteArray& pair, const QByteArray& earlier)
{
    const qsizetype equals = pair.indexOf('=');
    return equals >= 0 && pair.size() == earlier.size() && earlier.indexOf('=') == equals &&
           pair.first(equals) == earlier.first(equals);
}

} // namespace

FormReply::FormReply(const QByteArray& body, const Ending& ending)
    : m_mayBeCut(ending.mayBeCut)
{
    const QByteArrayView pairs = QByteArrayView(body).trimmed();
    QString lastKey;
    std::optional<QString> cutKey;
    for (qsizetype start = 0; start < pairs.size();) {
        const qsizetype ampersand = pairs.indexOf('&', start);
        const qsizetype end = ampersand < 0 ? pairs.size() : ampersand;
        const QByteArrayView pair = pairs.sliced(start, end - start);
        start = end + 1;
        if (pair.isEmpty())
            continue;
        const bool isLast = ampersand < 0 && m_mayBeCut;
        const qsizetype equals = pair.indexOf('=');
        if (isLast)
            m_doubt = pair.toByteArray();
        if (equals < 0 && isLast) {
            cutKey = formDecode(pair);
            m_doubtfulKey = *cutKey;
            continue;
        }
        if (equals < 0)
            throw ForeignReply("it is no form body");
        lastKey = formDecode(pair.first(equals));
        m_values.insert(lastKey, formDecode(pair.sliced(equals + 1)));
        // A pair that came whole twice is taken; a key cut short never is.
        if (isLast && !isSameEnding(m_doubt, ending.earlierDoubt))
            m_doubtfulKey = lastKey;
    }
    // Cut right after a pair, the body may lack the rest of that pair's entry: no body that a cut spared ends so.
    if (m_mayBeCut && pairs.endsWith('&')) {
        m_doubt = "&";
        m_doubtfulKey = QString();
    }
    // A key cut before its entry's number is told belongs to the entry of the pair before it, or to none yet.
    if (m_mayBeCut) {
        const std::optional<int> cutEntry = cutKey ? entryIndexOf(*cutKey, true) : std::nullopt;
        m_lastEntry = cutEntry ? cutEntry : entryIndexOf(lastKey);
    }
    if (!m_doubtfulKey)
        m_doubt.clear();
}

FormReply::FormReply(const QByteArray& body)
    : FormReply(body, Ending{})
{
}

FormReply FormReply::entry(const char* kind, int index) const
{
    FormReply entry = *this;
    entry.m_prefix = kind + QString::number(index);
    return entry;
}

bool FormReply::isDoubtful(const QString& key) const
{
    return m_doubtfulKey == m_prefix + key;
}

bool FormReply::holdsDoubt(int index) const
{
    return m_doubtfulKey && m_lastEntry == index;
}

bool FormReply::endsIn(int index) const
{
    return m_lastEntry == index;
}

bool FormReply::has(const QString& key) const
{
    return m_values.contains(m_prefix + key);
}

bool FormReply::isInDoubt(const QString& fullKey) const
{
    if (!m_doubtfulKey)
        return false;
    const std::optional<int> entry = entryIndexOf(fullKey);
    // A key of no entry that did not come may have come after the cut, wherever the body ends.
    if (!entry && !m_values.contains(fullKey))
        return true;
    return m_lastEntry ? entry == m_lastEntry : !entry && fullKey == *m_doubtfulKey;
}

void FormReply::expectWhole(const QString& key) const
{
    if (isInDoubt(m_prefix + key))
        throw CutReply("it may have been cut in " + m_prefix + key);
}

QString FormReply::text(const QString& key) const
{
    expectWhole(key);
    return textInDoubt(key);
}

QString FormReply::textInDoubt(const QString& key) const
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
    expectWhole(key);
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
