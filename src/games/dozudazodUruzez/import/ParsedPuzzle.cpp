/*
 * Holds the grid and the words that the import readers fill in, and throws a DecodeError for what
 * does not fit. Squares start as blocks and setLetters() makes them white, so all letters must be
 * set before addWord() measures words against them. Each direction marks the squares its words
 * take, which lets words cross but not overlap. completeNumbers() belongs after the last word.
 */
#include "games/dozudazodUruzez/import/ParsedPuzzle.h"

#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "platform/codec/DecodeError.h"

#include <QRect>

#include <map>

namespace dozu {
namespace {

/// On a square with this solution any letter counts.
constexpr QChar anyLetter = u'#';

QSize checkedSize(double width, double height)
{
    // The range is tested before the conversion, because converting a double that int cannot hold
    // is undefined; NaN fails the test too. Fractions are cut off, so largestSide + 0.5 passes as
    // largestSide.
    const auto isSide = [](double squares) { return squares >= 1 && squares < PuzzleDocument::largestSide + 1; };
    if (!isSide(width) || !isSide(height))
        throw DecodeError(QString("a grid of %1 by %2 squares is out of range").arg(width).arg(height));
    return {static_cast<int>(width), static_cast<int>(height)};
}

[[noreturn]] void refuseWord(const ParsedPuzzle::Entry& entry, const char* fault)
{
    throw DecodeError(
        QString("the word in column %1, row %2 %3").arg(entry.start.x() + 1).arg(entry.start.y() + 1).arg(fault));
}

} // namespace

// m_size comes first because the other members take their sizes from it.
ParsedPuzzle::ParsedPuzzle(double width, double height)
    : m_size(checkedSize(width, height))
    , m_letters(m_size.width() * m_size.height())
    , m_isCircled(m_letters.size())
    , m_across{.isSquareTaken = std::vector<bool>(m_letters.size())}
    , m_down(m_across)
{
}

bool ParsedPuzzle::contains(QPoint square) const
{
    return QRect({}, m_size).contains(square);
}

std::vector<QPoint> ParsedPuzzle::squares() const
{
    std::vector<QPoint> all;
    all.reserve(m_letters.size());
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x)
            all.emplace_back(x, y);
    }
    return all;
}

void ParsedPuzzle::setLetters(QPoint square, QStringView letters)
{
    if (!contains(square))
        throw DecodeError("a square lies outside the grid");
    // Neither half of a surrogate pair, such as an emoji, is printable.
    const bool fitsSquare = !letters.isEmpty() && letters.front().isPrint();
    // Only the first character is kept, in upper case: "heart" becomes H. Even empty letters make
    // the square white, with anyLetter as its solution.
    m_letters[indexOf(square)] = fitsSquare ? letters.front().toUpper() : anyLetter;
}

void ParsedPuzzle::circle(QPoint square)
{
    if (!contains(square))
        throw DecodeError("a circle lies outside the grid");
    const int index = indexOf(square);
    // Circling a square twice lists it once.
    if (m_isCircled[index])
        return;
    m_isCircled[index] = true;
    m_circles.push_back(square);
}

int ParsedPuzzle::runLength(QPoint start, Direction direction) const
{
    int length = 0;
    // This ends only where isWhite() says no, so that must hold beyond the edge too.
    while (isWhite(start + length * step(direction)))
        ++length;
    return length;
}

void ParsedPuzzle::addWord(Direction direction, Entry entry)
{
    // A start on a block or outside the grid has a run of 0 and is refused here, before its index
    // is used.
    if (entry.length < 1 || entry.length > runLength(entry.start, direction))
        refuseWord(entry, "runs over a block or the edge");
    // The puzzle XML would take this answer to mean that the whole puzzle has no solution.
    if (entry.length == 1 && m_letters[indexOf(entry.start)] == anyLetter)
        refuseWord(entry, "has no answer");

    WordList& list = direction == Direction::Across ? m_across : m_down;
    for (int index = 0; index < entry.length; ++index) {
        const int square = indexOf(entry.start + index * step(direction));
        if (list.isSquareTaken[square])
            refuseWord(entry, "overlaps another");
        // Marks set before a refusal stay, so the puzzle is not to be used after a throw.
        list.isSquareTaken[square] = true;
    }
    list.entries.push_back(std::move(entry));
}

QString ParsedPuzzle::answer(Direction direction, const Entry& entry) const
{
    QString letters(entry.length, Qt::Uninitialized);
    for (int index = 0; index < entry.length; ++index)
        letters[index] = m_letters[indexOf(entry.start + index * step(direction))];
    return letters;
}

void ParsedPuzzle::completeNumbers()
{
    // The pointers lead into the word lists and hold only while no word is added.
    std::map<int, std::vector<Entry*>> wordsByStart;
    for (WordList* list : {&m_across, &m_down}) {
        for (Entry& entry : list->entries)
            wordsByStart[indexOf(entry.start)].push_back(&entry);
    }
    int printed = 0;
    for (const auto& [start, entries] : wordsByStart) {
        ++printed;
        // At most two words start on a square, one per direction, and a lone one is both front and
        // back. If only Down has a number, say 7, Across takes 7 as well; if neither has, both
        // take the count of starting squares so far. Numbers already given are kept, even when the
        // two differ.
        const int shared = entries.front()->number.value_or(entries.back()->number.value_or(printed));
        for (Entry* entry : entries)
            entry->number = entry->number.value_or(shared);
    }
}

void ParsedPuzzle::checkTexts() const
{
    // The readers assign the title and author directly and addWord() takes any clue, so the texts
    // are counted here.
    TextLimits texts;
    texts.count(title, "a title");
    texts.count(author, "an author");
    texts.count(notes, "notes");
    for (const WordList* list : {&m_across, &m_down}) {
        for (const Entry& entry : list->entries)
            texts.count(entry.clue, "a clue");
    }
}

} // namespace dozu
