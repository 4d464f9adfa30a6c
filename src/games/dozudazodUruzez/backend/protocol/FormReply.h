#pragma once

#include "platform/codec/DecodeError.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace dozu {

/// The body is none of the backend's replies, such as a captive portal's page, so the request has failed.
class ForeignReply : public DecodeError {
public:
    using DecodeError::DecodeError;
};

/// A text reply of the backend, decoded as a form body. A missing key reads as an empty text and as no number.
class FormReply {
public:
    /// Throws `ForeignReply` when the bytes are no form body.
    explicit FormReply(const QByteArray& body);

    /// The same reply with the keys of one entry: `entry("puzzle", 3).text("id")` reads "puzzle3id".
    FormReply entry(const char* kind, int index) const;

    /// All of the reply's keys, whatever the entry.
    QStringList keys() const { return m_values.keys(); }
    bool has(const QString& key) const;

    /// The key of the body's last pair, the one in which a reply that was cut off ends.
    const QString& lastKey() const { return m_lastKey; }
    /// Without the characters that no text may hold, such as the NUL of "%00" (`validText`).
    QString text(const QString& key) const;

    /// The text, unescaped once more.
    QString unescaped(const QString& key) const;

    /// The unescaped text, or a null text in place of an empty one.
    QString optionalText(const QString& key) const;

    QStringList list(const QString& key) const;
    bool flag(const QString& key) const;
    std::optional<double> number(const QString& key) const;

    /// A finite decimal number; an empty text is 0.
    static std::optional<double> toNumber(const QString& text);

private:
    QHash<QString, QString> m_values;
    QString m_prefix;
    QString m_lastKey;
};

} // namespace dozu
