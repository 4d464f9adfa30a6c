/*
 * Loads a TeX pattern file into a trie and a table of exceptions, then uses both to mark breaks in
 * phrases. Loading reads symbols from a `Scanner` and sends each token to the trie or the
 * exceptions, depending on the block it stands in. Hyphenating cuts a phrase into words, looks up
 * a value for each place in a word, and inserts a mark where the value is odd. Without a loaded
 * table no word gets a mark.
 */
#include "common/hyphenator/Hyphenator.h"

#include "common/hyphenator/Scanner.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace dozu {
namespace {

constexpr QStringView accentedLetters = u"ôæœŒøÕõÃãÁáäöéâÂûÛùÙàÀëïËèÈÏÇíÔîÎêåÅÊÉÍóÓñúÚüÜÑßÄÖ";
constexpr QChar unicodeHyphen{0x2010};

bool isWordLetter(QChar character)
{
    // Any other letter beyond ASCII ends a word, just as punctuation does.
    return character.isLetter() && (character.unicode() < 0x80 || accentedLetters.contains(character));
}

QString patternFileOf(const QString& lang)
{
    // The codes are compared as they stand, so "de" in lower case gets the English file.
    if (lang == u"DE")
        return "hyph-de-1996.tex";
    if (lang == u"ES" || lang == u"PT" || lang == u"IT")
        return "hyph-es.tex";
    if (lang == u"FR")
        return "hyph-fr.tex";
    return "hyphen.tex";
}

} // namespace

void Hyphenator::loadTable(const QString& lang)
{
    QFile file(":/patterns/" + patternFileOf(lang));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot read the hyphenation patterns" << file.fileName() << file.errorString();
        // Patterns loaded earlier stay in use, because the tables are cleared only in
        // `loadTable2`.
        return;
    }
    loadTable2(QString::fromUtf8(file.readAll()));
}

void Hyphenator::loadTable2(const QString& table)
{
    using enum Scanner::Symbol;

    m_exceptions.clear();
    m_entrytab = {};

    Scanner scanner(table);
    std::optional<Scanner::Symbol> block;
    for (auto symbol = scanner.getSym(); symbol != Eof; symbol = scanner.getSym()) {
        if (symbol == Patterns || symbol == Exceptions) {
            block = symbol;
            // Taken here so that the loop does not report it as a stray brace.
            scanner.getSym(); // The opening brace.
        } else if (symbol == RBrac) {
            block.reset();
        } else if (symbol == LBrac) {
            qDebug("problem parsing input");
        } else if (block == Patterns) {
            readPattern(scanner.pattern());
        } else if (block == Exceptions) {
            readException(scanner.pattern());
        }
    }
}

void Hyphenator::readException(const QString& token)
{
    QString word;
    // There is one flag more than letters, and a hyphen marks the latest one. "ta-ble" becomes
    // "table" with 0, 0, 1, 0, 0, 0: entry 2 allows a break after two letters.
    PatternTrie::Values flags{0};
    for (const QChar character : token) {
        if (character == u'-') {
            flags.back() = 1;
        } else {
            word += character;
            flags.push_back(0);
        }
    }
    m_exceptions.insert(word, flags);
}

QString Hyphenator::hyphenate2(const QString& phrase, int remainCount, int pushCount) const
{
    // At least one letter on each side keeps marks off the ends of a word and the indices within
    // its values.
    remainCount = std::max(remainCount, 1);
    pushCount = std::max(pushCount, 1);
    // A phrase this short comes back untouched, so its hyphens get no zero-width space either.
    if (phrase.size() - remainCount < pushCount)
        return phrase;

    QString result;
    QString word;
    for (const QChar character : phrase) {
        if (isWordLetter(character)) {
            word += character;
            continue;
        }
        result += hyphenateWord(std::exchange(word, {}), remainCount, pushCount) + character;
        if (character == u'-' || character == unicodeHyphen)
            result += zeroWidthSpace;
    }
    return result + hyphenateWord(word, remainCount, pushCount);
}

QString Hyphenator::hyphenateWord(const QString& word, int remainCount, int pushCount) const
{
    if (word.size() - remainCount < pushCount)
        return word;

    const PatternTrie::Values values = breakValues(word.toLower());
    QString marked = word;
    // Goes from back to front, because each inserted mark shifts everything behind it and would
    // spoil the places still to be visited.
    for (qsizetype letters = word.size() - pushCount; letters >= remainCount; --letters) {
        if (values[letters] % 2 == 1)
            marked.insert(letters, breakMark);
    }
    return marked;
}

PatternTrie::Values Hyphenator::breakValues(const QString& word) const
{
    // An exception replaces the patterns entirely and skips the rule for the last letter below.
    // The key is in lower case, like the tokens it was read from.
    if (const auto exception = m_exceptions.find(word); exception != m_exceptions.end())
        return *exception;

    PatternTrie::Values values = m_entrytab.placeValues(QString('.' + word + '.'));
    // The dots let patterns match at the ends of the word. Dropping the place before the leading
    // dot makes entry k the place after k letters.
    values.erase(values.begin());
    // No pattern may strand the last letter.
    values[word.size() - 1] = 0;
    return values;
}

} // namespace dozu
