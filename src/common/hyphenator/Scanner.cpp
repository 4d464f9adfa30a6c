/*
 * Reads a TeX file in two layers. `advance` decodes codes and accent commands, so that `m_current`
 * holds one finished character of lookahead; `getSym` groups those characters into braces, known
 * control words and pattern tokens. `m_position` always stands behind the current character. The
 * text of a token stays in `m_pattern` only until the next one is read.
 */
#include "common/hyphenator/Scanner.h"

#include <QHash>

namespace dozu {
namespace {

// A backslash before one of these is read as an accent command and never reaches
// `readControlWord`. The control words known there must therefore start with other letters, as
// "patterns", "hyphenation" and "endinput" do.
constexpr QStringView commandCharacters = u"`'^\"H~uvcd.rk=bailos";
constexpr QStringView commandsWithoutBase = u"loi";
constexpr QStringView hexDigits = u"0123456789abcdef";

struct Accent {
    char16_t command;
    char16_t combiningMark;
    QStringView bases;
};

constexpr Accent accents[] = {
    {u'`', 0x0300, u"aeiouwy"},
    {u'\'', 0x0301, u"acegiklmnoprsuwyz"},
    {u'^', 0x0302, u"aceghijosuwyz"},
    {u'"', 0x0308, u"aehiotuwxy"},
    {u'H', 0x030B, u"ou"},
    {u'~', 0x0303, u"aeinouvy"},
    {u'u', 0x0306, u"aegiou"},
    {u'v', 0x030C, u"acdegijklnorstuz"},
    {u'c', 0x0327, u"cdghklnrst"},
    {u'd', 0x0323, u"abdehiklmnorstuvwyz"},
    {u'.', 0x0307, u"cegz"},
    {u'r', 0x030A, u"auwy"},
    {u'k', 0x0328, u"aeiou"},
};

/// Keyed by the command character followed by the base.
QHash<QString, QChar> makeAccentTable()
{
    QHash<QString, QChar> table{{"aa", u'å'}, {"ae", u'æ'}, {"oe", u'œ'}, {"ss", u'ß'}, {"i ", u'ı'},
                                {"l ", u'ł'}, {"o ", u'ø'}, {".l", u'ŀ'}, {"v ", u'ˇ'}};
    for (const Accent& accent : accents) {
        for (const QChar base : accent.bases) {
            // The mark has to follow its base for normalization to join them: "e" and U+0301
            // become "é", stored under "'e".
            const QString decomposed = QString(base) + QChar(accent.combiningMark);
            table.insert(QString(QChar(accent.command)) + base,
                         decomposed.normalized(QString::NormalizationForm_C).front());
        }
    }
    return table;
}

/// Apostrophes and letters that no word is looked up with still belong to their pattern. Cut off there, the French
/// "'a4" would forbid a break after every "a".
bool isPatternCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'.' || character == u'-' || character == u'\'';
}

} // namespace

Scanner::Scanner(QString table)
    : m_table(std::move(table))
{
    // Fills the lookahead, without which `getSym` would see the end of the text at once.
    advance();
}

Scanner::Symbol Scanner::getSym()
{
    while (m_current) {
        const QChar character = *m_current;
        std::optional<Symbol> symbol;
        if (isPatternCharacter(character)) {
            symbol = readToken();
        } else if (character == u'%') {
            skipLine();
        } else {
            // Steps past the character first, so that `readControlWord` begins at the letter
            // behind the backslash.
            advance();
            if (character == u'\\')
                symbol = readControlWord();
            else if (character == u'{')
                symbol = Symbol::LBrac;
            else if (character == u'}')
                symbol = Symbol::RBrac;
        }
        if (symbol)
            return *symbol;
    }
    return Symbol::Eof;
}

std::optional<Scanner::Symbol> Scanner::readControlWord()
{
    QString word;
    for (; m_current && m_current->isLetter(); advance())
        word += m_current->toLower();

    if (word == u"patterns")
        return Symbol::Patterns;
    if (word == u"hyphenation")
        return Symbol::Exceptions;
    // Ends the reading early, whatever text follows.
    if (word == u"endinput")
        return Symbol::Eof;
    return std::nullopt;
}

std::optional<Scanner::Symbol> Scanner::readToken()
{
    m_pattern.resize(0);
    for (; m_current && isPatternCharacter(*m_current); advance())
        m_pattern += m_current->toLower();

    const bool isCutOff = !m_current;
    // Single characters are passed over, and so is a token that runs into the end of the text.
    // `getSym` then simply looks for the next symbol.
    if (isCutOff || m_pattern.size() < 2)
        return std::nullopt;
    return Symbol::Pattern;
}

void Scanner::skipLine()
{
    // Moves over the raw text, so codes and commands inside a comment are not decoded. The line
    // break becomes the current character.
    while (m_position < m_table.size() && peek() != u'\n' && peek() != u'\r')
        ++m_position;
    advance();
}

void Scanner::advance()
{
    if (m_position >= m_table.size())
        m_current.reset();
    else if (peek() == u'^' && peek(1) == u'^')
        m_current = readCaretCode();
    else if (peek() == u'\\' && commandCharacters.contains(peek(1)))
        m_current = readAccentCommand();
    else
        m_current = take();
}

// Two lower-case hex digits give the character code: "^^e9" is 14 * 16 + 9 = 233, "é". Otherwise
// the single character after the carets is shifted by 64 within 128, so "^^M" gives 77 + 64 - 128
// = 13, a carriage return.
QChar Scanner::readCaretCode()
{
    m_position += 2;
    const qsizetype high = hexDigits.indexOf(peek());
    const qsizetype low = hexDigits.indexOf(peek(1));
    if (high < 0 || low < 0)
        return QChar((take().unicode() + 64) % 128);
    m_position += 2;
    return QChar(static_cast<int>(high * 16 + low));
}

QChar Scanner::readAccentCommand()
{
    static const QHash<QString, QChar> accentTable = makeAccentTable();

    ++m_position;
    const QChar command = take();
    QChar base = take();
    if (base == u'{') {
        // A braced base is one character, and the step after it skips the closing brace. Empty
        // braces count as a space, so "\o{}" finds the key "o " and gives "ø".
        base = peek() == u'}' ? QChar(u' ') : take();
        ++m_position;
    } else if (base == u'\\' || (base == u' ' && !commandsWithoutBase.contains(command))) {
        // Skips a space, or the backslash of a dotless letter: "\'\i" is looked up as "'i" and
        // gives "í". After "l", "o" and "i" a space stays, as it belongs to their keys.
        base = take();
    }
    // A pair that is not in the table yields the bare base, without its accent.
    return accentTable.value(QString(command) + base, base);
}

QChar Scanner::peek(qsizetype ahead) const
{
    // Gives a null character beyond the end, which matches none of the characters the callers
    // compare with.
    return m_position + ahead < m_table.size() ? m_table[m_position + ahead] : QChar();
}

QChar Scanner::take()
{
    const QChar character = peek();
    ++m_position;
    return character;
}

} // namespace dozu
