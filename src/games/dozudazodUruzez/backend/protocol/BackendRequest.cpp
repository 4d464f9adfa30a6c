/*
 * Collects a request's parameters as one text of "&name=value" pairs and turns it into form
 * fields. Both `add` overloads and `addEscaped` encode the value and end in `append`; `seal`
 * enciphers that text behind the access code and changes nothing in the request, so it can be
 * sealed again for a repeat.
 */
#include "games/dozudazodUruzez/backend/protocol/BackendRequest.h"

#include "platform/codec/Des.h"
#include "platform/codec/Escape.h"

#include <QStringList>

#include <cstdint>

namespace dozu {

namespace {

QString escapeUtf8(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("@*+/", "~"));
}

} // namespace

QString joinIds(const std::vector<double>& ids)
{
    QStringList texts;
    for (const double id : ids)
        texts << numberText(id);
    return texts.join(listSeparator);
}

BackendRequest::BackendRequest(const char* path)
    : m_path(path)
{
}

BackendRequest& BackendRequest::add(const char* name, const QString& value)
{
    // "%" must go first, or the "%26" made from "&" would become "%2526". "a&b=5%" gives
    // "a%26b%3D5%25".
    return append(name, QString(value).replace('%', "%25").replace('&', "%26").replace('=', "%3D"));
}

BackendRequest& BackendRequest::add(const char* name, double value)
{
    return append(name, numberText(value));
}

BackendRequest& BackendRequest::addEscaped(const char* name, const QString& value)
{
    return append(name, escapeUtf8(value));
}

BackendRequest& BackendRequest::addPlainField(const char* name, const QString& value)
{
    m_plainFields.push_back({name, value});
    return *this;
}

bool BackendRequest::has(const char* name) const
{
    // The "&" and "=" around the name keep "id" from matching inside "puzzleId". Plain fields are
    // not searched.
    return m_parameters.contains('&' + QString(name) + '=');
}

BackendRequest& BackendRequest::append(const char* name, const QString& encodedValue)
{
    m_parameters += '&' + QString(name) + '=' + encodedValue;
    return *this;
}

std::vector<HttpRequest::Field> BackendRequest::seal(const QString& accessCode, const QByteArray& key, double now) const
{
    // Keeps the low 32 bits, so 4294967301 becomes 5. The step through 64 bits is needed, as
    // converting a double beyond the range of 32 bits directly is undefined.
    const auto wrappedTime = static_cast<std::uint32_t>(static_cast<std::int64_t>(now));
    const QString text = "&pass=" + accessCode + m_parameters;
    const QByteArray cipher = desEncrypt(key, text.toUtf8()).toBase64();

    std::vector<HttpRequest::Field> fields{{"timestamp", QString::number(wrappedTime)}, {"cip0", escapeUtf8(cipher)}};
    fields.insert(fields.end(), m_plainFields.begin(), m_plainFields.end());
    return fields;
}

} // namespace dozu
