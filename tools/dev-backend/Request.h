#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace dozu::dev {

/// A request of the app, taken out of its envelope.
struct Request {
    QString path;                      ///< Without a leading "/".
    QString parameterText;             ///< Deciphered, and otherwise as it was sent: "&pass=…&language=EN".
    QMap<QString, QString> parameters; ///< Those of `parameterText`, unescaped.
    QMap<QString, QString> fields;     ///< The form fields: `timestamp`, `cip0` and the plain ones.

    /// None when the envelope cannot be deciphered or holds the wrong access code.
    static std::optional<Request> open(const QString& path, const QByteArray& body);

    QString text(const QString& name) const { return parameters.value(name); }
    double number(const QString& name) const { return text(name).toDouble(); }

    /// A parameter or plain field, split at "ü".
    QStringList list(const QString& name) const;
};

} // namespace dozu::dev
