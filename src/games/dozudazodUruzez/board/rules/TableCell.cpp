/*
 * Holds the letters of one square and decides which changes to them are accepted.
 * setSolutionCharacter() has to come before play, because it resets the square. From then on
 * setCharacter() and autoSolve() write the pen letter, and the error and hint marks they leave
 * last through later writes until reset().
 */
#include "games/dozudazodUruzez/board/rules/TableCell.h"

#include "games/dozudazodUruzez/model/PuzzleDocument.h"

#include <algorithm>

namespace dozu {

namespace {

/// The key that stands for `letter` on a keyboard without accents.
QChar keyFor(QChar letter)
{
    constexpr QStringView accented = u"ÁÉÍÑÓÚ";
    constexpr QStringView plain = u"AEINOU";
    // For "É" the index is 1 and plain[1] is "E", so both strings must list their letters in the
    // same order.
    const qsizetype index = accented.indexOf(letter);
    return index < 0 ? letter : plain[index];
}

} // namespace

TableCell::TableCell(QPoint pos)
    : m_pos(pos)
{
}

void TableCell::setSolutionCharacter(QChar letter, bool solutionIncluded)
{
    // Stored first, since isGiven() and reset() both read it.
    m_solution = letter;
    m_shaded = isGiven() || (letter == anyLetter && solutionIncluded);
    reset();
}

const Word* TableCell::word(bool across) const
{
    const auto found = std::ranges::find(m_words, across, &Word::across);
    return found == m_words.end() ? nullptr : *found;
}

void TableCell::setCharacter(QChar letter)
{
    if (isBlack() || isCorrect())
        return;
    m_pen = letter == keyFor(*m_solution) ? *m_solution : letter;
    // Once set, the mark outlives the wrong letter, even when that is blanked or corrected.
    m_error = m_error || isRed();
}

void TableCell::setTempChar(QChar letter)
{
    if (!isBlack() && !m_hinted)
        m_pencil = letter;
}

bool TableCell::isRed() const
{
    return m_pen != blank && !isCorrect() && m_solution != anyLetter;
}

void TableCell::autoSolve()
{
    if (isBlack() || m_hinted || m_solution == anyLetter)
        return;
    m_hinted = true;
    // Taken before the pen letter is overwritten; afterwards the square would look correct in any
    // case.
    m_correctBeforeHint = isCorrect();
    m_pen = *m_solution;
}

bool TableCell::userSolved() const
{
    return m_hinted ? m_correctBeforeHint : isCorrect();
}

bool TableCell::isSolved() const
{
    return isCorrect() || (m_solution == anyLetter && m_pen != blank);
}

void TableCell::reset()
{
    m_pen = isGiven() ? *m_solution : blank;
    m_pencil = blank;
    m_error = m_hinted = m_correctBeforeHint = false;
}

bool TableCell::isGiven() const
{
    return m_solution && m_solution != anyLetter && !PuzzleDocument::alphabet.contains(*m_solution);
}

} // namespace dozu
