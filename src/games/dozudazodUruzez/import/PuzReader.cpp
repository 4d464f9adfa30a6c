/*
 * Reads a .puz file front to back through a view of its unread bytes, from which each step cuts
 * what it needs. The header comes off first and gives the grid size, the clue count and the flags;
 * grids, strings and sections follow in file order, so the reading calls cannot change places.
 * Clues are laid only after the solution grid has made its squares white, and rebuses come last
 * because their marks and their table lie in separate sections. The views point into the caller's
 * bytes, which must outlive the reader.
 */
#include "games/dozudazodUruzez/import/Readers.h"
#include "platform/codec/DecodeError.h"
#include "platform/codec/Escape.h"

#include <QHash>
#include <QtEndian>

namespace dozu {
namespace {

using Direction = ParsedPuzzle::Direction;

// The size is given because the text holds a NUL, at which a view made from the bare literal would
// end.
constexpr QByteArrayView magic("ACROSS&DOWN\0", 12);
constexpr int magicOffset = 2;
constexpr int versionOffset = 24;
constexpr int widthOffset = 44;
constexpr int heightOffset = 45;
constexpr int clueCountOffset = 46;
constexpr int puzzleTypeOffset = 48;
constexpr int scrambleTagOffset = 50;
constexpr int headerSize = 52;

constexpr int sectionNameSize = 4;
constexpr int lengthAndChecksumSize = 4;
constexpr unsigned char circledBit = 0x80;
constexpr char blockSquare = '.';
constexpr int diagramlessBit = 0x0400;
/// A diagramless puzzle hides its blocks from the solver, and marks them so in both grids.
constexpr char diagramlessBlockSquare = ':';

QString fromWindows1252(QByteArrayView bytes)
{
    // The code page differs from ISO 8859-1 only in these 32 places.
    constexpr char16_t firstDifference = 0x80;
    // Indexed by the byte minus 0x80: 0x93 gives index 19, the opening double quote. The escaped
    // places keep their own value, so that those after them stay at their index.
    constexpr QStringView differences = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (const int index = character.unicode() - firstDifference; index >= 0 && index < differences.size())
            character = differences[index];
    }
    return text;
}

int byteAt(QByteArrayView bytes, qsizetype offset)
{
    // A plain char may be signed: without the cast a width of 200 would become -56.
    return static_cast<unsigned char>(bytes[offset]);
}

int uint16At(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

bool startsWord(const ParsedPuzzle& puzzle, QPoint square, Direction direction)
{
    const QPoint step = ParsedPuzzle::step(direction);
    // Outside the grid nothing is white, so the edges need no test of their own. A lone white
    // square starts no word, which makes two squares the shortest.
    return puzzle.isWhite(square) && !puzzle.isWhite(square - step) && puzzle.isWhite(square + step);
}

/// The file's clues carry no numbers: they follow the squares in reading order, across before down.
void assignClues(ParsedPuzzle& puzzle, QStringList clues)
{
    for (const QPoint square : puzzle.squares()) {
        for (const Direction direction : ParsedPuzzle::directions) {
            if (!startsWord(puzzle, square, direction))
                continue;
            if (clues.isEmpty())
                throw DecodeError("it has fewer clues than words");
            // The number stays empty for `completeNumbers`. A square that starts a word in both
            // directions takes two clues in a row.
            puzzle.addWord(direction,
                           {.start = square, .length = puzzle.runLength(square, direction), .clue = clues.takeFirst()});
        }
    }
    puzzle.completeNumbers();
}

class PuzReader {
public:
    explicit PuzReader(QByteArrayView bytes)
        : m_rest(bytes)
        , m_header(take(headerSize))
        , m_puzzle(byteAt(m_header, widthOffset), byteAt(m_header, heightOffset))
    {
    }

    ParsedPuzzle read() &&
    {
        // A tag other than 0 marks scrambled letters. They are still read, as they show which
        // squares are white.
        m_puzzle.hasSolution = uint16At(m_header, scrambleTagOffset) == 0;
        readSolution();
        // Nothing uses it, but it must be cut off for the title to come next.
        take(squareCount()); // The player's grid.
        m_puzzle.title = readUntilEmptyString();
        m_puzzle.author = readUntilEmptyString();
        readUntilEmptyString(); // The rights notice.
        assignClues(m_puzzle, readASetOfString(uint16At(m_header, clueCountOffset)));
        readTail();
        applyRebuses();
        return std::move(m_puzzle);
    }

private:
    int squareCount() const { return m_puzzle.width() * m_puzzle.height(); }
    // In a grid 15 wide, index 47 is column 2 of row 3. The callers stay below `squareCount()`, so
    // the width is not 0 here.
    QPoint squareAt(int index) const { return {index % m_puzzle.width(), index / m_puzzle.width()}; }
    bool isUtf8() const { return m_header[versionOffset] >= '2' && m_header[versionOffset] <= '9'; }
    bool isDiagramless() const { return uint16At(m_header, puzzleTypeOffset) & diagramlessBit; }
    bool isBlock(QChar square) const
    {
        return square == blockSquare || (square == diagramlessBlockSquare && isDiagramless());
    }

    QString decoded(QByteArrayView bytes) const { return isUtf8() ? QString::fromUtf8(bytes) : fromWindows1252(bytes); }

    // Cuts the first `count` bytes off the unread rest and returns them. The size is tested first,
    // as `sliced` must not go past the end.
    QByteArrayView take(qsizetype count)
    {
        if (count > m_rest.size())
            throw DecodeError("it ends too early");
        return std::exchange(m_rest, m_rest.sliced(count)).first(count);
    }

    void readSolution()
    {
        // One byte stands for one square whatever the version, so the grid is not read as UTF-8:
        // that could join bytes and shift the squares after them.
        const QString letters = fromWindows1252(take(squareCount()));
        for (int index = 0; index < letters.size(); ++index) {
            if (!isBlock(letters[index]))
                m_puzzle.setLetters(squareAt(index), QStringView(letters).sliced(index, 1));
        }
    }

    QString readUntilEmptyString()
    {
        // Without a NUL the length is all that is left, and taking one byte more throws.
        const qsizetype length = std::find(m_rest.begin(), m_rest.end(), '\0') - m_rest.begin();
        return unescape(decoded(take(length + 1).first(length)));
    }

    QStringList readASetOfString(int count)
    {
        QStringList strings;
        while (strings.size() < count)
            strings << readUntilEmptyString();
        return strings;
    }

    /// The notes and the extra sections. The puzzle is whole without them, so an incomplete one only ends the reading.
    void readTail()
    {
        // Without this test, a file that ends after its clues would make the next read throw.
        if (!m_rest.contains('\0'))
            return;
        m_puzzle.notes = readUntilEmptyString();
        while (readAExtraSection()) {
        }
    }

    /// Whether another section may follow.
    bool readAExtraSection()
    {
        if (m_rest.size() < sectionNameSize + lengthAndChecksumSize)
            return false;
        const QByteArrayView name = take(sectionNameSize);
        // These four bytes are dropped and the next four tried as a name. Each round shortens the
        // rest, so the loop ends.
        if (name.contains('\0'))
            return true;
        const int statedLength = uint16At(take(lengthAndChecksumSize), 0);
        const qsizetype length = name == "RTBL" ? m_rest.indexOf('\0') : statedLength;
        // The data must be followed by one more byte, its NUL: a length of 225 needs 226 bytes. A
        // table without a NUL has length -1 and ends the reading too.
        if (length < 0 || length >= m_rest.size())
            return false;
        const QByteArrayView data = take(length + 1).first(length);
        if (name == "GEXT")
            readCircles(data);
        else if (name == "GRBS")
            m_rebusMarks = data;
        else if (name == "RTBL")
            m_rebusTable = data;
        return true;
    }

    void readCircles(QByteArrayView marks)
    {
        for (int index = 0; index < std::min<qsizetype>(marks.size(), squareCount()); ++index) {
            if (byteAt(marks, index) & circledBit)
                m_puzzle.circle(squareAt(index));
        }
    }

    /// The solution grid may hold a mere stand-in for a rebus. The table reads " 0:ONE; 1:TWO;", and the mark of a
    /// square is its key plus 1.
    void applyRebuses()
    {
        QHash<int, QString> lettersByKey;
        // Only the first colon divides, so the letters may hold others. `toInt` skips the blank
        // before a key.
        for (const QString& entry : decoded(m_rebusTable).split(';', Qt::SkipEmptyParts))
            lettersByKey[entry.section(':', 0, 0).toInt()] = entry.section(':', 1);
        for (int index = 0; index < std::min<qsizetype>(m_rebusMarks.size(), squareCount()); ++index) {
            const int mark = byteAt(m_rebusMarks, index);
            const QString letters = mark > 0 ? lettersByKey.value(mark - 1) : QString();
            // `setLetters` would turn a block white after the words were laid, so blocks are
            // passed over. With the table above, mark 2 finds key 1, "TWO", of which the square
            // keeps "T".
            if (!letters.isEmpty() && m_puzzle.isWhite(squareAt(index)))
                m_puzzle.setLetters(squareAt(index), letters);
        }
    }

    // Must stay declared before the header and the puzzle: members are initialised in this order,
    // the header is cut from the rest, and the puzzle takes its size from the header.
    QByteArrayView m_rest;
    QByteArrayView m_header;
    ParsedPuzzle m_puzzle;
    QByteArrayView m_rebusMarks;
    QByteArrayView m_rebusTable;
};

} // namespace

std::optional<ParsedPuzzle> readPuz(const QByteArray& bytes)
{
    // For a file that is too short `mid` gives fewer bytes, which differ from the magic as well.
    if (bytes.mid(magicOffset, magic.size()) != magic)
        return std::nullopt;
    return PuzReader(bytes).read();
}

} // namespace dozu
