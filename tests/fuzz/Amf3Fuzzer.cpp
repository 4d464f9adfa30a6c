/*
 * Decodes the input as AMF3 and, unless that throws, as a saved game too, encoding again what each
 * of them accepted.
 */
#include "fuzz/Fuzz.h"
#include "games/dozudazodUruzez/model/PuzzleState.h"
#include "platform/codec/Amf3.h"

void dozu::fuzz::consume(const QByteArray& input)
{
    amf3::encode(amf3::decode(input));

    const PuzzleState state = PuzzleState::decode(input);
    require(std::ssize(state.grid) == qsizetype{state.width} * state.height(), "a saved game is rectangular");
    require(PuzzleState::decode(state.encode()).grid.size() == state.grid.size(), "a saved game can be saved again");
}
