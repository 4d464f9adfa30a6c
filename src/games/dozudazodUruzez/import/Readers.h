#pragma once

#include "games/dozudazodUruzez/import/ParsedPuzzle.h"

#include <QByteArray>

/// The readers of the three file formats. Each gives nothing for bytes that are plainly not of its format, and throws
/// `DecodeError` for a file of its format that is damaged or holds no crossword that the app can play.
namespace dozu {

/// The most bytes of a puzzle file, and of the document inside a zipped one.
inline constexpr qsizetype largestPuzzleFile = 16 * 1024 * 1024;

using PuzzleReader = std::optional<ParsedPuzzle> (*)(const QByteArray& bytes);

/// Little-endian records. A scrambled solution is left out.
std::optional<ParsedPuzzle> readPuz(const QByteArray& bytes);

/// XML, plain or as the first entry of a ZIP archive.
std::optional<ParsedPuzzle> readJpz(const QByteArray& bytes);

/// JSON, bare or inside "ipuz(…)".
std::optional<ParsedPuzzle> readIpuz(const QByteArray& bytes);

} // namespace dozu
