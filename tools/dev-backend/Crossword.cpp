/*
 * Derives from the rows of a grid what a player sees: the numbered entries, the circled squares
 * and the boxes of the solution key. The functions find their way by `letterAt` and
 * `whiteSquares`, and `toXml` gathers the results into a `ParsedPuzzle` for the app's XML writer.
 */
#include "dev-backend/Crossword.h"

#include "games/dozudazodUruzez/import/PuzzleXmlWriter.h"

#include <algorithm>
#include <stdexcept>

namespace dozu::dev {

namespace {

constexpr QChar block = u'#';

// Anything outside the grid counts as a block, also past the end of a short row, so callers can
// step over an edge without checking bounds.
QChar letterAt(const Crossword& crossword, QPoint square)
{
    const QString row = crossword.rows.value(square.y());
    return square.x() >= 0 && square.x() < row.size() ? row[square.x()] : block;
}

// Goes row by row from the left; the numbering in `entries` depends on this order.
std::vector<QPoint> whiteSquares(const Crossword& crossword)
{
    std::vector<QPoint> squares;
    for (int y = 0; y < crossword.height(); ++y) {
        for (int x = 0; x < crossword.width(); ++x) {
            if (letterAt(crossword, {x, y}) != block)
                squares.emplace_back(x, y);
        }
    }
    return squares;
}

/// Empty unless a run of letters begins in this square.
QString runFrom(const Crossword& crossword, QPoint square, QPoint step)
{
    QString run;
    // A run begins only behind a block or an edge: in "#CaT" the square at 1 gives "CAT" and the
    // one at 2 nothing. Capitals drop the circle mark, so that answers match the clue keys.
    if (letterAt(crossword, square - step) == block) {
        for (; letterAt(crossword, square) != block; square += step)
            run += letterAt(crossword, square).toUpper();
    }
    return run;
}

/// Takes matching squares from the top and from the bottom in turn, which spreads them over the grid.
std::vector<SolutionKeyEntry> solutionKeysOf(const Crossword& crossword)
{
    std::vector<SolutionKeyEntry> boxes;
    std::vector<QPoint> unused = whiteSquares(crossword);
    for (const QChar letter : crossword.solutionKey) {
        if (letter.isSpace()) {
            boxes.push_back({});
            continue;
        }
        // The key must be in capitals, as the grid's letters are compared that way. Each square
        // serves once, so two E's need two squares. If squares 1 to 5 all hold the wanted letter,
        // they are taken in the order 1, 5, 2, 4, 3.
        const auto square =
            std::ranges::find(unused, letter, [&](QPoint at) { return letterAt(crossword, at).toUpper(); });
        if (square == unused.end())
            throw std::runtime_error("The grid cannot spell " + crossword.solutionKey.toStdString());
        // The box is stored first, because `erase` invalidates `square`.
        boxes.push_back({.x = square->x(), .y = square->y(), .show = true});
        unused.erase(square);
        std::ranges::reverse(unused);
    }
    return boxes;
}

} // namespace

std::vector<Crossword::Entry> Crossword::entries() const
{
    std::vector<Entry> entries;
    int number = 0;
    for (const QPoint square : whiteSquares(*this)) {
        const QString across = runFrom(*this, square, {1, 0});
        const QString down = runFrom(*this, square, {0, 1});
        // Across and down share a number when they start in the same square. The rows "AB" and
        // "CD" give 1 across AB, 1 down AC, 2 down BD and 3 across CD.
        if (across.size() > 1 || down.size() > 1)
            ++number;
        if (across.size() > 1)
            entries.push_back({square, number, true, across});
        if (down.size() > 1)
            entries.push_back({square, number, false, down});
    }
    return entries;
}

QStringList Crossword::thumbnail() const
{
    QStringList outline = rows;
    for (QString& row : outline) {
        for (QChar& square : row)
            square = square == block ? u'1' : u'0';
    }
    return outline;
}

QString Crossword::toXml(bool withSolution) const
{
    ParsedPuzzle puzzle(width(), height());
    for (const QPoint square : whiteSquares(*this)) {
        const QChar letter = letterAt(*this, square);
        puzzle.setLetters(square, QStringView(&letter, 1));
        if (letter.isLower())
            puzzle.circle(square);
    }
    for (const Entry& entry : entries()) {
        puzzle.addWord(entry.across ? ParsedPuzzle::Direction::Across : ParsedPuzzle::Direction::Down,
                       {.start = entry.start,
                        .length = static_cast<int>(entry.answer.size()),
                        .number = entry.number,
                        .clue = clues.value(entry.answer)});
    }
    // The letters are set either way; only this flag differs. A key that cannot be spelled
    // therefore throws even without the solution.
    puzzle.hasSolution = withSolution;
    return writePuzzleXml(puzzle, {.escapesClues = true, .solutionKeys = solutionKeysOf(*this)});
}

} // namespace dozu::dev
