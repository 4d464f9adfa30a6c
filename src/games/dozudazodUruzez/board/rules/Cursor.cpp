/*
 * Walks a selected square and its active word over a grid it only reads. Every change of selection
 * goes through place() or clear(), which keep square and word both set or both empty; place() also
 * records the direction for later selections. advance() and retreat() first look for a stop within
 * the word and go on to other words only under autoJump. The word pointer refers to the grid's own
 * words, so the grid must outlive the cursor.
 */
#include "games/dozudazodUruzez/board/rules/Cursor.h"

#include <algorithm>
#include <array>

namespace dozu {

namespace {

/// The answer of such a clue is written backwards, so a delete walks towards its last square.
bool isInverted(const Word& word)
{
    constexpr std::array<QStringView, 7> markers{u"(inv)", u"(inv.)", u", inv.)", u", inv)",
                                                 u",inv)", u", inv,", u", inv.,"};
    return std::ranges::any_of(markers, [&](QStringView marker) { return word.info().contains(marker); });
}

} // namespace

Cursor::Cursor(const Grid& grid, bool& lastAcross)
    : m_grid(grid)
    , m_lastAcross(lastAcross)
{
}

const Word* Cursor::crossingWord() const
{
    return m_word ? m_grid.at(*m_square).word(!m_word->across()) : nullptr;
}

std::vector<const Word*> Cursor::crossingWords() const
{
    std::vector<const Word*> words;
    for (int i = 0; m_word && i < m_word->length(); ++i) {
        const Word* crossing = m_grid.at(m_word->square(i)).word(!m_word->across());
        words.push_back(crossing ? crossing : m_word);
    }
    // A null crossing word matches nothing here. The active word can appear several times, once
    // for each uncrossed square.
    std::erase(words, crossingWord());
    return words;
}

bool Cursor::select(QPoint square, std::optional<bool> across)
{
    if (!m_grid.contains(square) || m_grid.at(square).isBlack())
        return false;
    const TableCell& cell = m_grid.at(square);
    // An empty m_square equals no square, so m_word is set wherever it is read here. A square
    // without a word in the wanted direction falls back to the one it has.
    const Word* word = cell.word(across.value_or(square == m_square ? !m_word->across() : m_lastAcross));
    place(square, word ? *word : *cell.myWords().front());
    return true;
}

bool Cursor::selectWord(const Word& word)
{
    return select(word.square(0), word.across());
}

void Cursor::clear()
{
    m_square.reset();
    m_word = nullptr;
}

bool Cursor::advance(WalkRules rules)
{
    if (!m_word)
        return false;
    if (stepWithinWord(1, rules))
        return true;
    if (!rules.autoJump)
        return false;
    if (m_word->across())
        jumpAcross(rules);
    else
        jumpDown(rules);
    return true;
}

bool Cursor::retreat(WalkRules rules)
{
    bool moved = false;
    while (m_word) {
        if (stepWithinWord(isInverted(*m_word) ? 1 : -1, rules))
            return true;
        if (!rules.autoJump || !jumpToPreviousWord())
            break;
        // The landing square needs its own check, since stepWithinWord() starts one square beyond
        // it. If no stop turns up, the cursor stays in the last word reached and the result is
        // still true.
        if (stopsAt(*m_square, rules))
            return true;
        moved = true;
    }
    return moved;
}

void Cursor::place(QPoint square, const Word& word)
{
    m_square = square;
    m_word = &word;
    m_lastAcross = word.across();
}

bool Cursor::stopsAt(QPoint square, WalkRules rules) const
{
    // The test is isCorrect(), not whether the square holds a letter.
    return !(rules.skipFilled && m_grid.at(square).isCorrect());
}

bool Cursor::stepWithinWord(int step, WalkRules rules)
{
    // Only one coordinate differs within a word, so the distance is the index: (5,2) in a word
    // from (3,2) gives 2.
    const int index = (*m_square - m_word->square(0)).manhattanLength();
    for (int i = index + step; i >= 0 && i < m_word->length(); i += step) {
        if (stopsAt(m_word->square(i), rules)) {
            place(m_word->square(i), *m_word);
            return true;
        }
    }
    return false;
}

void Cursor::jumpAcross(WalkRules rules)
{
    for (const TableCell& cell : m_grid.cellsAfter(*m_square)) {
        if (const Word* word = cell.word(true); word && stopsAt(cell.pos(), rules)) {
            place(cell.pos(), *word);
            return;
        }
    }
    clear();
}

void Cursor::jumpDown(WalkRules rules)
{
    for (const TableCell& cell : m_grid.cellsAfter(m_word->square(0))) {
        const Word* word = cell.word(false);
        if (!word || word->no() <= m_word->no())
            continue;
        // Placed before the check because stepWithinWord() searches the active word. This also
        // raises the number to beat: after a full word 5, squares of words up to 5 are passed
        // over.
        place(cell.pos(), *word);
        if (stopsAt(cell.pos(), rules) || stepWithinWord(1, rules))
            return;
    }
    clear();
}

bool Cursor::jumpToPreviousWord()
{
    const WordList& words = m_grid.words(m_word->across());
    const auto current = std::ranges::find_if(words, [this](const auto& word) { return word.get() == m_word; });
    // The first word has no predecessor; the cursor stays where it is.
    if (current == words.begin())
        return false;
    const Word& word = **std::prev(current);
    place(word.square(isInverted(word) ? 0 : word.length() - 1), word);
    return true;
}

} // namespace dozu
