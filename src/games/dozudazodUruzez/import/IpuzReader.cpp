/*
 * Reads an ipuz puzzle, which is JSON with an optional wrapper, into a ParsedPuzzle. readIpuz()
 * returns nothing when the unwrapped bytes do not open with a brace, and throws a DecodeError when
 * they do but cannot be used. IpuzReader then goes through solution, styles and words in this
 * order, because the solution settles which squares are white and the later steps ask for that.
 * Absent JSON values read as empty text or zero, so only what the puzzle cannot do without is
 * checked by name.
 */
#include "games/dozudazodUruzez/import/Markup.h"
#include "games/dozudazodUruzez/import/Readers.h"
#include "platform/codec/DecodeError.h"
#include "platform/codec/Escape.h"
#include "platform/codec/ValidText.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace dozu {
namespace {

using Direction = ParsedPuzzle::Direction;

QByteArray unwrapped(QByteArray bytes)
{
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    constexpr QByteArrayView wrapper = "ipuz(";
    bytes = bytes.sliced(bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0).trimmed();
    // Cutting at the last parenthesis leaves those inside clues alone: ipuz({"a":"(b)"}) becomes
    // {"a":"(b)"}. Without a closing one nothing is left, and readIpuz() returns nothing.
    if (bytes.startsWith(wrapper))
        return bytes.left(bytes.lastIndexOf(')')).mid(wrapper.size()).trimmed();
    return bytes;
}

/// The parser keeps any character that an escape such as "\u0000" or "\ud800" names.
QString stringOf(const QJsonValue& value)
{
    return validText(value.toString());
}

/// A number or a text, as text.
QString textOf(const QJsonValue& value)
{
    // 5 and "5" come out alike, while null, a truth value or a missing value gives an empty text.
    return value.isDouble() ? numberText(value.toDouble()) : stringOf(value);
}

/// A cell is its main value alone, or an object that holds it under `key`.
QJsonValue mainValue(const QJsonValue& cell, QStringView key)
{
    return cell.isObject() ? cell[key] : cell;
}

QJsonValue cellAt(const QJsonValue& rows, QPoint square)
{
    // Only a missing row is caught here. A row that is too short yields an undefined value, which
    // readSolution() takes for a block and puzzleCell() refuses.
    if (!rows[square.y()].isArray())
        throw DecodeError("a row of the puzzle or of its solution is missing");
    return rows[square.y()][square.x()];
}

/// A clue may list its squares, and they may then turn corners or leave gaps.
bool isRunOf(const QJsonArray& cells, int length, Direction direction)
{
    const QPoint step = ParsedPuzzle::step(direction);
    for (int index = 0; index < cells.size(); ++index) {
        // Each cell is measured against the first. Across, (3,2), (4,2), (5,2) is a run of 3, but
        // (3,2), (4,2), (4,3) fails at index 2, where x should be 5.
        if (cells[index][0].toDouble() != cells[0][0].toDouble() + index * step.x() ||
            cells[index][1].toDouble() != cells[0][1].toDouble() + index * step.y())
            return false;
    }
    return cells.size() == length;
}

class IpuzReader {
public:
    // m_root is declared before m_puzzle and so is ready when the sides are read from it. A side
    // that is missing or no number becomes 0, which ParsedPuzzle refuses.
    explicit IpuzReader(QJsonObject root)
        : m_root(std::move(root))
        , m_puzzle(textOf(m_root["dimensions"]["width"]).toDouble(), textOf(m_root["dimensions"]["height"]).toDouble())
    {
    }

    // Moves the puzzle out of the reader, hence the call on a temporary only.
    ParsedPuzzle read() &&
    {
        m_puzzle.title = withoutMarkup(stringOf(m_root["title"]));
        m_puzzle.author = withoutMarkup(stringOf(m_root["author"]));
        readSolution();
        readStyles();
        for (const Direction direction : ParsedPuzzle::directions)
            readWords(direction);
        return std::move(m_puzzle);
    }

private:
    struct Clue {
        QString text;
        QJsonArray cells;
    };

    void readSolution()
    {
        const QString block = m_root["block"].toString("#");
        for (const QPoint square : m_puzzle.squares()) {
            const QJsonValue value = mainValue(cellAt(m_root["solution"], square), u"value");
            const QString letters = textOf(value);
            // A square that fails any of these tests gets no letters and stays a block. The last
            // test is against the number 0, so the text "0" still counts as a solution.
            if (!letters.isEmpty() && letters != "#" && letters != block && value != 0)
                m_puzzle.setLetters(square, letters);
        }
    }

    /// Null on a block.
    QJsonValue puzzleCell(QPoint square) const
    {
        if (!m_puzzle.isWhite(square))
            return {};
        const QJsonValue cell = cellAt(m_root["puzzle"], square);
        if (cell.isNull() || cell.isUndefined())
            throw DecodeError("a square of the solution is missing from the puzzle");
        return cell;
    }

    void readStyles()
    {
        for (const QPoint square : m_puzzle.squares()) {
            const QJsonValue given = puzzleCell(square)["style"];
            // A style is given in place or as a name to look up in "styles". On a block or a plain
            // cell it is undefined, and both tests below pass it over.
            const QJsonValue style = given.isString() ? m_root["styles"][given.toString()] : given;
            if (!style["barred"].toString().isEmpty())
                throw DecodeError("its grid has bars");
            if (style["shapebg"] == "circle")
                m_puzzle.circle(square);
        }
    }

    QJsonArray clueList(Direction direction) const
    {
        const QJsonObject lists = m_root["clues"].toObject();
        QJsonValue found;
        for (const QString& key : lists.keys()) {
            // The key need only contain the word, so "Across:Horizontal" counts as well. A key
            // with both words is taken as across, and of several that match the last one wins.
            const bool isAcross = key.contains("across", Qt::CaseInsensitive);
            const bool isDown = !isAcross && key.contains("down", Qt::CaseInsensitive);
            if (direction == Direction::Across ? isAcross : isDown)
                found = lists[key];
        }
        if (!found.isArray())
            throw DecodeError("it lacks a clue list");
        return found.toArray();
    }

    /// An entry is an object or a pair of number and text.
    QHash<int, Clue> cluesByNumber(Direction direction) const
    {
        QHash<int, Clue> clues;
        for (const QJsonValue entry : clueList(direction)) {
            const int number = textOf(entry.isArray() ? entry[0] : entry["number"]).toInt();
            const QString text = textOf(entry.isArray() ? entry[1] : entry["clue"]);
            // A number that does not parse, such as "5a", reads as 0 and its clue is dropped. If
            // two entries share a number, the later replaces the earlier.
            if (number > 0)
                clues[number] = {withoutMarkup(text), entry["cells"].toArray()};
        }
        return clues;
    }

    /// The clue list alone decides which labelled squares start a word.
    void readWords(Direction direction)
    {
        QHash<int, Clue> clues = cluesByNumber(direction);
        for (const QPoint square : m_puzzle.squares()) {
            const int label = textOf(mainValue(puzzleCell(square), u"cell")).toInt();
            // take() removes the clue, so a label that occurs twice starts a word only at its
            // first square in row order. Blocks and unlabelled squares give 0, which no clue has.
            const Clue clue = clues.take(label);
            if (clue.text.isEmpty())
                continue;
            // The word reaches to the next block or the edge, and listed cells must cover all of
            // it: three cells in a run of five are refused.
            const int length = m_puzzle.runLength(square, direction);
            if (!clue.cells.isEmpty() && !isRunOf(clue.cells, length, direction))
                throw DecodeError(QString("word %1 is no straight run up to a block or the edge").arg(label));
            m_puzzle.addWord(direction, {.start = square, .length = length, .number = label, .clue = clue.text});
        }
    }

    const QJsonObject m_root;
    ParsedPuzzle m_puzzle;
};

} // namespace

std::optional<ParsedPuzzle> readIpuz(const QByteArray& bytes)
{
    const QByteArray json = unwrapped(bytes);
    if (!json.startsWith('{'))
        return std::nullopt;
    QJsonParseError failure;
    const QJsonDocument document = QJsonDocument::fromJson(json, &failure);
    // The opening brace shows that JSON was meant, so a failure here is an error and not another
    // format.
    if (document.isNull())
        throw DecodeError(QString("malformed JSON at offset %1: %2").arg(failure.offset).arg(failure.errorString()));
    return IpuzReader(document.object()).read();
}

} // namespace dozu
