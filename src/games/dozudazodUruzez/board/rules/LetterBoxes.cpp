/*
 * Turns squares of the grid into display boxes, one list for the active word and one for the
 * solution key, both built through the same conversion.
 */
#include "games/dozudazodUruzez/board/rules/LetterBoxes.h"

namespace dozu {

namespace {

LetterBoxItem boxOf(const TableCell& cell, const Cursor& cursor)
{
    // A pencil "A" becomes "A#", and isPencil() recognises it by that extra character.
    return {.letter = cell.showsPencil() ? QString(cell.tempChar()) + u'#' : QString(cell.character()),
            .fault = cell.isRed(),
            .selected = cell.pos() == cursor.square(),
            .position = cell.pos()};
}

} // namespace

LetterBoxItems wordBoxes(const Grid& grid, const Cursor& cursor)
{
    LetterBoxItems boxes;
    for (int i = 0; cursor.word() && i < cursor.word()->length(); ++i)
        boxes.push_back(boxOf(grid.at(cursor.word()->square(i)), cursor));
    return boxes;
}

LetterBoxItems solutionKeyBoxes(const Grid& grid, const Cursor& cursor)
{
    LetterBoxItems boxes;
    // A gap entry keeps the default position, so its coordinates are not looked up in the grid.
    for (const SolutionKeyEntry& entry : grid.puzzle().solutionKeys)
        boxes.push_back(entry.isGap() ? LetterBoxItem() : boxOf(grid.at({entry.x, entry.y}), cursor));
    return boxes;
}

} // namespace dozu
