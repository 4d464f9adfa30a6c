#include "fuzz/Fuzz.h"
#include "games/dozudazodUruzez/backend/protocol/Replies.h"
#include "platform/codec/DecodeError.h"

#include <cmath>

namespace dozu::fuzz {

namespace {

void decodeEveryKind(const FormReply& form)
{
    for (const double id : reply::decodeCatalogue(form).ids)
        require(std::isfinite(id), "an id is finite");
    for (const reply::PuzzleEntry& entry : reply::decodePuzzles(form).entries) {
        require(std::isfinite(entry.puzzle.id) && std::isfinite(entry.puzzle.publishDate), "id and date are finite");
        require(entry.puzzle.width > 0 && entry.puzzle.height > 0, "a puzzle has a size");
    }
    reply::decodeProviders(form);
    reply::decodeProviderStatistics(form);
    reply::decodePuzzleStatistics(form);
    // Each of these two refuses the other's replies.
    if (form.has("theID"))
        reply::decodeScores(form);
    reply::decodeComments(form);
}

} // namespace

void consume(const QByteArray& input)
{
    // As a body that came without a length, and so may end inside a key or a value.
    try {
        decodeEveryKind(FormReply(input, {.mayBeCut = true}));
    } catch (const DecodeError&) {
    }
    decodeEveryKind(FormReply(input));
}

} // namespace dozu::fuzz
