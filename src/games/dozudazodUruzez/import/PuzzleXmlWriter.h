#pragma once

#include "games/dozudazodUruzez/import/ParsedPuzzle.h"

namespace dozu {

/// The puzzle XML, from which `decodeXML` reads the same words, clues and circles back.
QString writePuzzleXml(const ParsedPuzzle& puzzle, double id);

} // namespace dozu
