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

/// The body came without a length and may have been cut where it is read, so the request has failed.
class CutReply : public ForeignReply {
public:
    using ForeignReply::ForeignReply;
};

/// A text reply of the backend, decoded as a form body. A missing key reads as an empty text and as no number.
///
/// A body that came without a length ended where its connection did, so that a cut looks like its end: its last pair
/// is in doubt, and only that one. Every entry that the decoders read is numbered, as "puzzle3id" and "prizeDraw3info"
/// belong to entry 3, and `holdsDoubt` tells which entry holds the doubtful pair, whatever its kind, so that the
/// decoders take nothing from it. Nor does any other reader: every value of that entry, the doubtful pair itself when
/// it belongs to no entry, and every key of no entry that did not come, as it may have come after the cut, throws
/// `CutReply` when it is read. A body that two replies to the same request both end alike is not cut: with the same
/// key, and a value of the same length, so that only a value that changes with every reply, such as the server's
/// time, may differ.
class FormReply {
public:
    /// How far the end of a body may be trusted.
    struct Ending {
        bool mayBeCut = false;
        /// The doubtful pair of an earlier reply to the same request; the same again, or the same key with a value
        /// of the same length, lifts the doubt.
        QByteArray earlierDoubt = {};
    };

    /// Throws `ForeignReply` when the bytes are no form body. A body that may be cut may end inside a key, which
    /// then reads as missing.
    FormReply(const QByteArray& body, const Ending& ending);
    /// A body whose end is sure.
    FormReply(const QByteArray& body); // NOLINT(google-explicit-constructor): bytes read as a whole form.

    /// The same reply with the keys of one entry: `entry("puzzle", 3).text("id")` reads "puzzle3id".
    FormReply entry(const char* kind, int index) const;

    bool isEmpty() const { return m_values.isEmpty() && m_doubt.isEmpty(); }
    /// Whether the body came without a length.
    bool mayBeCut() const { return m_mayBeCut; }

    /// All of the reply's keys, whatever the entry.
    QStringList keys() const { return m_values.keys(); }
    bool has(const QString& key) const;

    /// The last pair as it came, while it is in doubt; empty when it is not.
    const QByteArray& doubt() const { return m_doubt; }
    /// Whether the doubtful pair is that of `key`, which belongs to no entry.
    bool isDoubtful(const QString& key) const;
    /// Whether the doubtful pair belongs to entry `index`.
    bool holdsDoubt(int index) const;
    /// Whether a body that may be cut ends in entry `index`, doubtful or not: such an entry may lack what a cut took,
    /// even where two replies end the same.
    bool endsIn(int index) const;

    /// Without the characters that no text may hold, such as the NUL of "%00" (`validText`). Throws `CutReply` for
    /// a value in doubt.
    QString text(const QString& key) const;
    /// The text even of a value in doubt: only for asking for more, never for keeping.
    QString textInDoubt(const QString& key) const;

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
    bool m_mayBeCut = false;
    QByteArray m_doubt;
    std::optional<QString> m_doubtfulKey;
    std::optional<int> m_lastEntry; ///< The entry in which a body that may be cut ends.

    bool isInDoubt(const QString& fullKey) const;
    /// Throws `CutReply` for a value in doubt.
    void expectWhole(const QString& key) const;
};

} // namespace dozu
