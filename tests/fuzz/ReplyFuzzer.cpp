#include "fuzz/Fuzz.h"
#include "games/dozudazodUruzez/backend/protocol/Replies.h"

#include <cmath>

void dozu::fuzz::consume(const QByteArray& input)
{
    for (const double id : reply::decodeCatalogue(input).ids)
        require(std::isfinite(id), "an id is finite");
    for (const reply::PuzzleEntry& entry : reply::decodePuzzles(input).entries) {
        require(std::isfinite(entry.puzzle.id) && std::isfinite(entry.puzzle.publishDate), "id and date are finite");
        require(entry.puzzle.width > 0 && entry.puzzle.height > 0, "a puzzle has a size");
    }
    reply::decodeProviders(input);
    reply::decodeProviderStatistics(input);
    reply::decodePuzzleStatistics(input);
    // Each of these two refuses the other's replies.
    if (input.contains("theID"))
        reply::decodeScores(input);
    reply::decodeComments(input);
}
