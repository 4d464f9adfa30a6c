#pragma once

#include "common/hyphenator/PatternTrie.h"

#include <QHash>
#include <QString>

namespace dozu {

/// Marks where words may be broken at the end of a line, by Liang's method and TeX's pattern files.
class Hyphenator {
public:
    /// Stands at each permitted break inside a word.
    static constexpr QChar breakMark{0x00B7};
    /// Follows each hyphen.
    static constexpr QChar zeroWidthSpace{0x200B};

    /// Loads the packaged patterns for a puzzle language code. Italian and Portuguese share the Spanish patterns;
    /// any other language without patterns of its own gets the English ones.
    void loadTable(const QString& lang);
    /// Replaces all patterns and exceptions by those of a TeX pattern text. Malformed parts are skipped.
    void loadTable2(const QString& table);

    /// The phrase with its break marks. A break leaves at least `remainCount` letters before it and `pushCount`
    /// after it.
    QString hyphenate2(const QString& phrase, int remainCount, int pushCount) const;

private:
    void readPattern(const QString& token) { m_entrytab.insert(token); }
    void readException(const QString& token);
    QString hyphenateWord(const QString& word, int remainCount, int pushCount) const;
    /// Entry k is odd where the word may break after k letters.
    PatternTrie::Values breakValues(const QString& word) const;

    QHash<QString, PatternTrie::Values> m_exceptions;
    PatternTrie m_entrytab;
};

} // namespace dozu
