/*
 * Builds the XML tree of a puzzle and turns it into text. The root takes the size first, then the
 * id if there is one, the words of both directions, and lists of key squares and circles. The two
 * word lists are written even when empty; the others only when they have something to hold. The
 * form decides how clues are escaped, so that reading them back gives the original text.
 */
#include "games/dozudazodUruzez/import/PuzzleXmlWriter.h"

#include "platform/codec/Escape.h"
#include "platform/codec/Xml.h"

namespace dozu {
namespace {

using Direction = ParsedPuzzle::Direction;

/// A clue is unescaped when it is read. Unless the whole clue is escaped, one that would change by that has its percent
/// signs escaped.
QString infoOf(QString clue, const PuzzleXmlForm& form)
{
    if (form.escapesClues)
        return escape(clue);
    // "%41" would be read back as "A", so it is written "%2541". A clue that unescaping leaves
    // alone keeps its percent signs.
    if (clue.contains('%') && unescape(clue) != clue)
        clue.replace('%', "%25");
    return clue;
}

pugi::xml_node appendAt(pugi::xml_node list, const char* name, QPoint square)
{
    pugi::xml_node element = list.append_child(name);
    element.append_attribute("x") = square.x();
    element.append_attribute("y") = square.y();
    return element;
}

void writeWords(pugi::xml_node list, const ParsedPuzzle& puzzle, Direction direction, const PuzzleXmlForm& form)
{
    for (const ParsedPuzzle::Entry& entry : puzzle.words(direction)) {
        pugi::xml_node word = appendAt(list, "word", entry.start);
        // 0 stands for a word without a number.
        word.append_attribute("no") = entry.number.value_or(0);
        xml::setAttribute(word, "info", infoOf(entry.clue, form));
        word.append_attribute("length") = entry.length;
        // Without a solution the letters only mark white squares, so "#" takes the place of the
        // answer.
        xml::setText(word, puzzle.hasSolution ? puzzle.answer(direction, entry) : "#");
    }
}

void writeSolutionKeys(pugi::xml_node list, const std::vector<SolutionKeyEntry>& solutionKeys)
{
    for (const SolutionKeyEntry& box : solutionKeys)
        appendAt(list, "solutionsKeyCoord", {box.x, box.y}).append_attribute("show") = box.show;
}

void writeCircles(pugi::xml_node list, const ParsedPuzzle& puzzle)
{
    for (const QPoint square : puzzle.circles())
        appendAt(list, "nytcircle", square);
}

} // namespace

QString writePuzzleXml(const ParsedPuzzle& puzzle, const PuzzleXmlForm& form)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("dozudazodUruzez");
    root.append_attribute("height") = puzzle.height();
    root.append_attribute("width") = puzzle.width();
    if (form.id)
        xml::setText(root.append_child("id"), numberText(*form.id));
    writeWords(root.append_child("across"), puzzle, Direction::Across, form);
    writeWords(root.append_child("down"), puzzle, Direction::Down, form);
    if (!form.solutionKeys.empty())
        writeSolutionKeys(root.append_child("solutionsKeys"), form.solutionKeys);
    if (!puzzle.circles().empty())
        writeCircles(root.append_child("nytcircles"), puzzle);
    return xml::serialise(root);
}

} // namespace dozu
