/*
 * Builds a grid from the input's puzzle XML and looks up each square of the solution key in it,
 * except gaps, which have none.
 */
#include "fuzz/Fuzz.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"

void dozu::fuzz::consume(const QByteArray& input)
{
    const PuzzleDocument document = decodeXML(QString::fromUtf8(input));
    const Grid grid(document);
    for (const SolutionKeyEntry& entry : document.solutionKeys)
        require(entry.isGap() || !grid.at({entry.x, entry.y}).isBlack(), "the solution key lies on white squares");
}
