#pragma once

#include "platform/codec/Escape.h"

#include <QByteArray>
#include <QString>

namespace dozu::dev {

/// Builds the body of a text reply.
class FormWriter {
public:
    /// Puts `kind` and `index` in front of the keys that follow: "puzzle3" and "id" make "puzzle3id".
    void beginEntry(const char* kind, int index) { m_prefix = kind + QString::number(index); }

    void text(const QString& key, const QString& value)
    {
        if (!m_body.isEmpty())
            m_body += '&';
        m_body += (m_prefix + key).toUtf8() + '=' + value.toUtf8().toPercentEncoding();
    }

    /// For the values that the app unescapes once more.
    void escaped(const QString& key, const QString& value) { text(key, escape(value)); }
    void number(const QString& key, double value) { text(key, numberText(value)); }

    const QByteArray& body() const { return m_body; }

private:
    QString m_prefix;
    QByteArray m_body;
};

} // namespace dozu::dev
