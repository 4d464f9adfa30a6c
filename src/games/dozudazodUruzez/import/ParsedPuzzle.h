#pragma once

#include "games/dozudazodUruzez/model/TextLimits.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace dozu {

/// A crossword as a file describes it, whatever the format. It holds one character per square and only words that
/// the board can play: an operation that would break this throws `DecodeError`.
class ParsedPuzzle {
public:
    enum class Direction { Across, Down };
    static constexpr std::array directions{Direction::Across, Direction::Down};

    struct Entry {
        QPoint start;
        int length = 0;
        /// None when the file labels the clue with something else.
        std::optional<int> number;
        QString clue;
    };

    static constexpr qsizetype longestText = TextLimits::longestText;
    static constexpr qsizetype mostText = TextLimits::mostText;

    /// All squares are blocks at first. Fractions are cut.
    ParsedPuzzle(double width, double height);

    /// From one square of a word to the next.
    static QPoint step(Direction direction) { return direction == Direction::Across ? QPoint(1, 0) : QPoint(0, 1); }

    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    bool contains(QPoint square) const;
    /// Every square, row by row.
    std::vector<QPoint> squares() const;

    /// Makes the square white. Of a rebus it keeps the first character.
    void setLetters(QPoint square, QStringView letters);
    /// False outside the grid.
    bool isWhite(QPoint square) const { return contains(square) && !m_letters[indexOf(square)].isNull(); }
    /// The number of white squares from `start` up to the first block or the edge.
    int runLength(QPoint start, Direction direction) const;

    /// The word must lie on white squares, none of which another word of its direction has.
    void addWord(Direction direction, Entry entry);
    const std::vector<Entry>& words(Direction direction) const { return listOf(direction).entries; }
    QString answer(Direction direction, const Entry& entry) const;

    /// Gives each word without a number that of the word it shares its first square with, or else the one it would
    /// have in print.
    void completeNumbers();

    /// Throws `DecodeError` when the title, the author, the notes or a clue is longer than `longestText`, or all of
    /// them together are longer than `mostText`.
    void checkTexts() const;

    /// Circles a square of the grid, once however often a file says so.
    void circle(QPoint square);
    /// In the order in which they were first circled.
    const std::vector<QPoint>& circles() const { return m_circles; }

    QString title;
    QString author;
    QString notes;
    /// When false, the letters tell only which squares are white.
    bool hasSolution = true;

private:
    struct WordList {
        std::vector<Entry> entries;
        std::vector<bool> isSquareTaken;
    };

    int indexOf(QPoint square) const { return square.y() * width() + square.x(); }
    const WordList& listOf(Direction direction) const { return direction == Direction::Across ? m_across : m_down; }

    QSize m_size;
    std::vector<QChar> m_letters;
    std::vector<bool> m_isCircled;
    std::vector<QPoint> m_circles;
    WordList m_across;
    WordList m_down;
};

} // namespace dozu
