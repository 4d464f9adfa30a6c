#include "dev-backend/Request.h"

#include "BuildSettings.h"
#include "platform/codec/DecodeError.h"
#include "platform/codec/Des.h"

namespace dozu::dev {

namespace {

QMap<QString, QString> splitPairs(const QByteArray& text)
{
    QMap<QString, QString> values;
    for (const QByteArray& pair : text.split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            values.insert(pair.first(equals), QByteArray::fromPercentEncoding(pair.sliced(equals + 1)));
    }
    return values;
}

} // namespace

std::optional<Request> Request::open(const QString& path, const QByteArray& body)
{
    Request request{.path = path, .fields = splitPairs(QByteArray(body).replace('+', ' '))};
    const QByteArray base64 = QByteArray::fromPercentEncoding(request.fields.value("cip0").toLatin1());
    try {
        request.parameterText = desDecrypt(settings::cipherKey, QByteArray::fromBase64(base64));
    } catch (const DecodeError&) {
        return std::nullopt;
    }
    request.parameters = splitPairs(request.parameterText.toUtf8());
    if (request.text("pass") != settings::accessCode)
        return std::nullopt;
    return request;
}

QStringList Request::list(const QString& name) const
{
    return parameters.value(name, fields.value(name)).split(u'ü', Qt::SkipEmptyParts);
}

} // namespace dozu::dev
