/*
 * Turns puzzle XML into a `PuzzleDocument` and throws `DecodeError` when the root, the grid's size
 * or a word's position is wrong. All three decoding functions go through `decodeDocument`, which
 * hands the root to a `DocumentReader`. The stricter two also demand at least one word, and
 * `decodeIncoming` first refuses a document type. Solution keys and circles that miss the white
 * squares are dropped without an error.
 */
#include "games/dozudazodUruzez/model/PuzzleDocument.h"

#include "platform/codec/DecodeError.h"
#include "platform/codec/Escape.h"
#include "platform/codec/Xml.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace dozu {
namespace {

constexpr std::string_view rootName = "dozudazodUruzez";

/// 0 when the attribute is missing or no number. Huge values are cut down so that sums of them stay in range.
double numberOf(pugi::xml_node element, const char* name)
{
    // Two such values add up to 2,000,000,000, which still fits a 32-bit `int`; a word's start
    // plus its length therefore cannot overflow.
    constexpr double limit = 1e9;
    const double number = xml::attribute(element, name).toDouble();
    return std::isnan(number) ? 0 : std::clamp(number, -limit, limit);
}

int integerOf(pugi::xml_node element, const char* name)
{
    return static_cast<int>(numberOf(element, name));
}

std::vector<pugi::xml_node> entriesOf(pugi::xml_node root, const char* list, const char* entry)
{
    return xml::children(xml::child(root, list), entry);
}

// Reads one document and is then spent, as `read` moves the result out. The order matters: the
// sides must be known before words are checked against the grid, and all words must be read before
// keys and circles, which are looked up among the squares the words have claimed.
class DocumentReader {
public:
    PuzzleDocument read(pugi::xml_node root) &&
    {
        m_document.puzzleWidth = side(root, "width");
        m_document.puzzleHeight = side(root, "height");
        for (const pugi::xml_node element : entriesOf(root, "across", "word"))
            m_document.wordsAcross.push_back(readWord(element, true));
        for (const pugi::xml_node element : entriesOf(root, "down", "word"))
            m_document.wordsDown.push_back(readWord(element, false));
        for (const pugi::xml_node element : entriesOf(root, "solutionsKeys", "solutionsKeyCoord"))
            readSolutionKey(element);
        for (const pugi::xml_node element : entriesOf(root, "nytcircles", "nytcircle")) {
            if (const auto square = whiteSquare(element))
                m_document.circles.insert(*square);
        }
        return std::move(m_document);
    }

private:
    static int side(pugi::xml_node root, const char* name)
    {
        const int squares = integerOf(root, name);
        // A missing or unreadable side arrives here as 0 and is refused too.
        if (squares < 1 || squares > PuzzleDocument::largestSide)
            throw DecodeError(QString("The puzzle's %1 of %2 is out of range").arg(name).arg(squares));
        return squares;
    }

    std::shared_ptr<const Word> readWord(pugi::xml_node element, bool across)
    {
        const int length = integerOf(element, "length");
        // With length 3, " CAT " has 5 characters and is trimmed to "CAT"; with length 5 it stays
        // as it is.
        QString answer = xml::text(element);
        // Blanks around an answer are the document's layout, unless the word needs them to fill its squares.
        if (answer.size() != length)
            answer = answer.trimmed();
        m_document.solutionIncluded = answer != "#";
        if (across)
            answer.replace('"', '#');

        const QString clue = xml::attribute(element, "info");
        // The pair keeps the clue and the length as the attributes give them, while the word gets
        // the clue unescaped and the length as a number.
        m_document.cluePairs.push_back({clue, xml::attribute(element, "length")});
        auto word = std::make_shared<const Word>(integerOf(element, "x"), integerOf(element, "y"), unescape(clue),
                                                 integerOf(element, "no"), answer, across, length);
        claimSquares(*word);
        return word;
    }

    void claimSquares(const Word& word)
    {
        const QRect grid(0, 0, m_document.puzzleWidth, m_document.puzzleHeight);
        // The length is tested first, since a length of 0 would ask for the square at index -1.
        // For a straight word in a rectangular grid the two ends are enough. The throw also keeps
        // the loop below from running over a huge length.
        if (word.length() < 1 || !grid.contains(word.square(0)) || !grid.contains(word.square(word.length() - 1)))
            throw DecodeError(QString("Word %1 does not lie inside the grid").arg(word.no()));
        // A square where two words cross is inserted twice, but the set holds it once.
        for (int index = 0; index < word.length(); ++index)
            m_whiteSquares.insert(word.square(index));
    }

    void readSolutionKey(pugi::xml_node element)
    {
        // Gaps are recognised before the square is looked up, as they name no white square and
        // would otherwise be dropped.
        if (numberOf(element, "x") == SolutionKeyEntry::gap)
            m_document.solutionKeys.emplace_back();
        else if (const auto square = whiteSquare(element))
            m_document.solutionKeys.push_back({square->x(), square->y(), xml::attribute(element, "show") != "false"});
    }

    std::optional<QPoint> whiteSquare(pugi::xml_node element) const
    {
        const QPoint square(integerOf(element, "x"), integerOf(element, "y"));
        // `integerOf` truncates, so 3.5 would pass as 3; comparing with the untruncated number
        // rejects it. A missing coordinate counts as 0.
        const bool isWhole = square.x() == numberOf(element, "x") && square.y() == numberOf(element, "y");
        return isWhole && m_whiteSquares.contains(square) ? std::optional(square) : std::nullopt;
    }

    PuzzleDocument m_document;
    QSet<QPoint> m_whiteSquares;
};

PuzzleDocument decodeDocument(const pugi::xml_document& document)
{
    const pugi::xml_node root = document.document_element();
    // An empty document has a null root with an empty name and is refused here as well.
    if (std::string_view(root.name()) != rootName)
        throw DecodeError(QString("The document's root is %1, not a puzzle").arg(root.name()));
    return DocumentReader().read(root);
}

PuzzleDocument playable(PuzzleDocument puzzle)
{
    if (puzzle.wordsAcross.empty() && puzzle.wordsDown.empty())
        throw DecodeError("The puzzle has no word to play");
    return puzzle;
}

} // namespace

int PuzzleDocument::checkSolutionKeyCoord(int x, int y) const
{
    // Searches from the back, so the last of several entries for a square wins. With 5 entries and
    // a match at index 3, `rend() - found` is 4 and the result 3; without a match it is 0 and the
    // result -1.
    const auto found = std::find_if(solutionKeys.rbegin(), solutionKeys.rend(), [&](const SolutionKeyEntry& entry) {
        return !entry.isGap() && entry.x == x && entry.y == y;
    });
    return static_cast<int>(solutionKeys.rend() - found) - 1;
}

PuzzleDocument decodeXML(const QString& xml)
{
    // Accepts a puzzle without words. The parsed document is a temporary that lives until the call
    // returns, which the nodes need, being mere handles into it.
    return decodeDocument(xml::parse(xml));
}

PuzzleDocument decodePlayable(const QString& xml)
{
    return playable(decodeXML(xml));
}

PuzzleDocument decodeIncoming(const QString& xml)
{
    // Kept in a variable because it is used twice. The check looks at the top-level nodes only,
    // the one place where XML allows a document type, and comes before any puzzle data is read.
    const pugi::xml_document document = xml::parse(xml);
    // No puzzle declares a document type; one that does is out to make some reader expand its entities.
    if (std::ranges::any_of(document, [](pugi::xml_node node) { return node.type() == pugi::node_doctype; }))
        throw DecodeError("The document declares a document type, as no puzzle does");
    return playable(decodeDocument(document));
}

} // namespace dozu
