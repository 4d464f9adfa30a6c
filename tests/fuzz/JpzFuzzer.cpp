/*
 * Reads the input as a JPZ puzzle and checks whatever puzzle comes out.
 */
#include "fuzz/Playable.h"
#include "games/dozudazodUruzez/import/Readers.h"

void dozu::fuzz::consume(const QByteArray& input)
{
    requirePlayable(readJpz(input));
}
