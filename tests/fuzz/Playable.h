#pragma once

#include "fuzz/Fuzz.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/import/PuzzleXmlWriter.h"
#include "platform/codec/DecodeError.h"

namespace dozu::fuzz {

/// Whatever a reader accepts must come back from the puzzle XML with all its words, and make a grid.
inline void requirePlayable(const std::optional<ParsedPuzzle>& puzzle)
{
    if (!puzzle)
        return;
    try {
        const Grid grid(decodeXML(writePuzzleXml(*puzzle, -1)));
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
