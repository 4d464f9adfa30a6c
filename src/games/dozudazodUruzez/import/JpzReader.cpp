/*
 * Reads a JPZ crossword, which is XML either plain or packed in a Zip archive, and returns nothing
 * when the first bytes fit neither. readDocument() fills the squares before it reads any word,
 * because addWord() measures each word against the white squares. Numbers are completed last,
 * since a word may borrow its number from one in the other direction.
 */
#include "games/dozudazodUruzez/import/Readers.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "platform/codec/DecodeError.h"
#include "platform/codec/Xml.h"
#include "platform/codec/Zip.h"

#include <QHash>
#include <QRect>

namespace dozu {
namespace {

using Direction = ParsedPuzzle::Direction;

/// A byte-order mark and white space may stand before the first tag.
bool looksLikeXml(const QByteArray& bytes)
{
    // The explicit length keeps the final zero byte, which a plain C string would end at. With it,
    // UTF-16 text passes too: in FE FF 00 3C the first byte outside the set is '<'.
    constexpr std::string_view lead(" \t\r\n\xEF\xBB\xBF\xFE\xFF\0", 10);
    const std::string_view text(bytes.constData(), bytes.size());
    const std::size_t first = text.find_first_not_of(lead);
    return first != std::string_view::npos && text[first] == '<';
}

pugi::xml_node required(pugi::xml_node parent, const char* name)
{
    const pugi::xml_node element = xml::child(parent, name);
    if (!element)
        throw DecodeError(QString("it has no %1 element").arg(name));
    return element;
}

/// With the text inside any formatting, on one line. "&nbsp;" is no XML, but files have it.
QString plainText(pugi::xml_node element)
{
    return xml::text(element).replace("&nbsp;", " ").simplified();
}

/// The file counts from 1.
int coordinate(const QString& text)
{
    // Text that is no number reads as 0 and is refused with the rest.
    const int number = text.toInt();
    if (number < 1 || number > PuzzleDocument::largestSide)
        throw DecodeError("a square or a word has no place in the grid");
    return number - 1;
}

/// The squares that `x` and `y` span, each of which is a number or a range such as "3-7".
QRect spanOf(pugi::xml_node element)
{
    const QStringList x = xml::attribute(element, "x").split('-');
    const QStringList y = xml::attribute(element, "y").split('-');
    // A single number is both first and last: "5" spans column 4 alone, while "3-7" spans columns
    // 2 to 6 and is 5 wide. A reversed "7-3" gets a width of -3, which placeOf() turns down.
    return {QPoint(coordinate(x.first()), coordinate(y.first())), QPoint(coordinate(x.last()), coordinate(y.last()))};
}

void readCells(ParsedPuzzle& puzzle, pugi::xml_node grid)
{
    for (const pugi::xml_node cell : xml::children(grid, "cell")) {
        const QPoint square = spanOf(cell).topLeft();
        // A cell without a solution is left as a block.
        if (const QString letters = xml::attribute(cell, "solution"); !letters.isEmpty())
            puzzle.setLetters(square, letters);
        if (xml::attribute(cell, "background-shape") == "circle")
            puzzle.circle(square);
    }
}

/// A word is a range, a list of cells or ranges, or the one followed by the other. Nothing unless they form one
/// straight run in this direction.
std::optional<ParsedPuzzle::Entry> placeOf(pugi::xml_node word, Direction direction)
{
    std::vector<pugi::xml_node> parts = xml::children(word, "cells");
    // The word's own range goes before its listed cells. A word with neither also ends up here,
    // and spanOf() then throws for want of coordinates.
    if (parts.empty() || word.attribute("x"))
        parts.insert(parts.begin(), word);

    ParsedPuzzle::Entry entry{.start = spanOf(parts.front()).topLeft()};
    // Each part must begin where the run so far ends. Across, a word at x "3-5", y "2" starts at
    // (2,1) with length 3, so the next part must start at (5,1); a cell at x "6", y "2" does and
    // makes the length 4.
    for (const pugi::xml_node part : parts) {
        const QRect span = spanOf(part);
        // Swapping the sides for Down makes the width the extent along the run and the height its
        // thickness, which must be 1.
        const QSize size = direction == Direction::Across ? span.size() : span.size().transposed();
        const QPoint next = entry.start + entry.length * ParsedPuzzle::step(direction);
        if (span.topLeft() != next || size.width() < 1 || size.height() != 1)
            return std::nullopt;
        entry.length += size.width();
    }
    return entry;
}

/// The number that a label such as "12" or "12/3" starts with.
std::optional<int> numberOf(const QString& label)
{
    // "12/3" stops at the slash and gives 12. A label without leading digits gives nothing, and
    // completeNumbers() supplies a number later.
    const auto digitsEnd = std::ranges::find_if_not(label, [](QChar character) { return character.isDigit(); });
    const int number = QStringView(label.begin(), digitsEnd).toInt();
    return number > 0 ? std::optional(number) : std::nullopt;
}

void readWords(ParsedPuzzle& puzzle, pugi::xml_node crossword, pugi::xml_node clues, Direction direction)
{
    QHash<QString, ParsedPuzzle::Entry> places;
    for (const pugi::xml_node word : xml::children(crossword, "word")) {
        // Words of the other direction drop out here without an error, and only a clue that refers
        // to one is refused below. A word of one square fits both directions.
        if (const auto place = placeOf(word, direction))
            places.insert(xml::attribute(word, "id"), *place);
    }
    for (const pugi::xml_node clue : xml::children(clues, "clue")) {
        const auto place = places.constFind(xml::attribute(clue, "word"));
        if (place == places.cend())
            throw DecodeError("the word of a clue is missing, bent or runs the other way");
        puzzle.addWord(direction, {.start = place->start,
                                   .length = place->length,
                                   .number = numberOf(xml::attribute(clue, "number")),
                                   .clue = plainText(clue)});
    }
}

ParsedPuzzle readDocument(const QByteArray& bytes)
{
    const pugi::xml_document document = xml::parse(bytes);
    const pugi::xml_node element = required(document.document_element(), "rectangular-puzzle");
    const pugi::xml_node crossword = required(element, "crossword");
    const pugi::xml_node grid = required(crossword, "grid");
    const pugi::xml_node metadata = xml::child(element, "metadata");
    // Position decides, not the heading: the first list is read as Across and the last as Down,
    // and any between them are passed over.
    const std::vector<pugi::xml_node> clueLists = xml::children(crossword, "clues");
    if (clueLists.size() < ParsedPuzzle::directions.size())
        throw DecodeError("it lacks a clue list");

    // A side that is missing or no number becomes 0 and is refused by the constructor.
    ParsedPuzzle puzzle(xml::attribute(grid, "width").toDouble(), xml::attribute(grid, "height").toDouble());
    puzzle.title = plainText(xml::child(metadata, "title"));
    puzzle.author = plainText(xml::child(metadata, "creator"));
    readCells(puzzle, grid);
    readWords(puzzle, crossword, clueLists.front(), Direction::Across);
    readWords(puzzle, crossword, clueLists.back(), Direction::Down);
    puzzle.completeNumbers();
    return puzzle;
}

} // namespace

std::optional<ParsedPuzzle> readJpz(const QByteArray& bytes)
{
    if (ZipArchive::hasSignature(bytes))
        return readDocument(ZipArchive(bytes).read(0, largestPuzzleFile));
    if (looksLikeXml(bytes))
        return readDocument(bytes);
    return std::nullopt;
}

} // namespace dozu
