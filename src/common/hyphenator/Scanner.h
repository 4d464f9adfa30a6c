#pragma once

#include <QString>

#include <optional>

namespace dozu {

/// Splits a TeX hyphenation file into symbols. It understands comments, "^^" codes and accent commands, and skips
/// whatever else it meets.
class Scanner {
public:
    enum class Symbol { Eof, LBrac, RBrac, Patterns, Exceptions, Pattern };

    explicit Scanner(QString table);

    Symbol getSym();
    /// The token, in lower case, after `getSym` gave `Symbol::Pattern`.
    const QString& pattern() const { return m_pattern; }

private:
    std::optional<Symbol> readControlWord();
    std::optional<Symbol> readToken();
    void skipLine();

    void advance();
    QChar readCaretCode();
    QChar readAccentCommand();
    QChar peek(qsizetype ahead = 0) const;
    QChar take();

    QString m_table;
    qsizetype m_position = 0;
    /// None at the end of the text.
    std::optional<QChar> m_current;
    QString m_pattern;
};

} // namespace dozu
