#pragma once

#include "games/dozudazodUruzez/import/ParsedPuzzle.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"

namespace dozu {

/// What a document holds besides the puzzle. An imported puzzle names its id and keeps its clues as they are; the
/// backend escapes its clues, as every text it sends, and may add a solution key.
struct PuzzleXmlForm {
    std::optional<double> id;
    bool escapesClues = false;
    std::vector<SolutionKeyEntry> solutionKeys;
};

/// The puzzle XML, from which `decodeXML` reads the same words, clues and circles back.
QString writePuzzleXml(const ParsedPuzzle& puzzle, const PuzzleXmlForm& form);

/// The document of an imported puzzle.
inline QString writePuzzleXml(const ParsedPuzzle& puzzle, double id)
{
    return writePuzzleXml(puzzle, {.id = id});
}

} // namespace dozu
