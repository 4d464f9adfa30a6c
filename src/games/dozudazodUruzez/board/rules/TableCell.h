#pragma once

#include <QChar>
#include <QPoint>

#include <optional>
#include <vector>

namespace dozu {

class Word;

/// One square of the grid: what the puzzle says about it, what the player has written into it, and the rules by which
/// that may change. `CellPainter` draws it.
class TableCell {
public:
    /// The side of a square in board units.
    static constexpr int size = 140;
    /// The pen or pencil letter of a square that has none.
    static constexpr QChar blank = u' ';
    /// The solution letter of a square on which any letter counts.
    static constexpr QChar anyLetter = u'#';

    /// A square starts black.
    explicit TableCell(QPoint pos);

    QPoint pos() const { return m_pos; }

    // What the puzzle says.

    bool isBlack() const { return !m_solution; }
    /// None for a black square.
    std::optional<QChar> solutionCharacter() const { return m_solution; }
    /// Makes the square white. A letter that cannot be typed is given: it stands in the square from the start.
    void setSolutionCharacter(QChar letter, bool solutionIncluded);
    /// Given squares are shaded, and so are those without a fixed letter in a puzzle that carries its solution.
    bool isShaded() const { return m_shaded; }

    std::optional<int> num() const { return m_number; }
    void setNum(int number) { m_number = number; }
    bool nytcircleStat() const { return m_circled; }
    void setNytcircleStat(bool circled) { m_circled = circled; }

    /// The words that run through the square, the across word first.
    const std::vector<const Word*>& myWords() const { return m_words; }
    void addWord(const Word& word) { m_words.push_back(&word); }
    /// The square's word of that direction, or null.
    const Word* word(bool across) const;

    // What the player has written.

    /// The pen letter. A correct letter is final, and a plain letter stands for its accented form.
    QChar character() const { return m_pen; }
    void setCharacter(QChar letter);
    /// The pencil letter; black and hinted squares take none.
    QChar tempChar() const { return m_pencil; }
    void setTempChar(QChar letter);
    bool hasLetter() const { return m_pen != blank || m_pencil != blank; }
    /// Whether the pencil letter is the one to show.
    bool showsPencil() const { return m_pen == blank && m_pencil != blank; }

    /// Whether a wrong pen letter has ever stood here.
    bool isError() const { return m_error; }
    void setError(bool error) { m_error = error; }
    /// Whether the pen letter is wrong now.
    bool isRed() const;
    bool isCorrect() const { return m_pen == m_solution; }

    /// Reveals the solution letter as a hint.
    void autoSolve();
    bool isAutoSolved() const { return m_hinted; }

    /// Whether the player found the letter without a hint.
    bool userSolved() const;
    /// Whether the square no longer holds up the end of the puzzle.
    bool isSolved() const;

    /// Clears all that the player did here.
    void reset();

private:
    bool isGiven() const;

    QPoint m_pos;
    std::optional<QChar> m_solution;
    std::optional<int> m_number;
    std::vector<const Word*> m_words;
    bool m_shaded = false;
    bool m_circled = false;

    QChar m_pen = blank;
    QChar m_pencil = blank;
    bool m_error = false;
    bool m_hinted = false;
    bool m_correctBeforeHint = false;
};

} // namespace dozu
