#pragma once

#include "fuzz/Fuzz.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/import/PuzzleXmlWriter.h"
#include "platform/codec/DecodeError.h"
#include "platform/codec/ValidText.h"

#include <QXmlStreamReader>

namespace dozu::fuzz {

/// Whether a parser that keeps to the standard, as ours does not, takes the text for XML 1.0.
inline bool isXml(const QString& text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

/// Whatever a reader accepts must come back from the puzzle XML with all its words, and make a grid.
inline void requirePlayable(const std::optional<ParsedPuzzle>& puzzle)
{
    if (!puzzle)
        return;
    QStringList texts{puzzle->title, puzzle->author, puzzle->notes};
    for (const auto direction : ParsedPuzzle::directions) {
        for (const ParsedPuzzle::Entry& entry : puzzle->words(direction))
            texts << entry.clue;
    }
    for (const QString& text : texts)
        require(validText(text) == text, "a text holds no character that it may not");
    try {
        const QString xml = writePuzzleXml(*puzzle, -1);
        require(isXml(xml), "the puzzle XML is XML 1.0");
        const Grid grid(decodeXML(xml));
        for (const auto direction : ParsedPuzzle::directions) {
            const WordList& words = grid.words(direction == ParsedPuzzle::Direction::Across);
            require(words.size() == puzzle->words(direction).size(), "every word is kept");
            for (const auto& word : words) {
                require(word->no() > 0, "a word has a number");
                require(word->text().size() == (puzzle->hasSolution ? word->length() : 1), "an answer fills its word");
            }
        }
    } catch (const DecodeError& error) {
        require(false, error.what());
    }
}

} // namespace dozu::fuzz
