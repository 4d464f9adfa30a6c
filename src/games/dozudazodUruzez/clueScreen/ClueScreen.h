#pragma once

#include "games/dozudazodUruzez/model/Word.h"
#include "platform/display/Sprite.h"

namespace dozu {

class DozudazodUruzez;
class TableCell;

/// The portrait alternative to the board: a scrolling list of all clues, each with the squares of its answer. The
/// boards keep it current whether it is shown or not.
class ClueScreen : public Sprite {
public:
    /// The word lists are read again after a loss of the GPU context, so they must stay until `disposeAll`.
    ClueScreen(DozudazodUruzez& sc, const WordList& wordsH, const WordList& wordsV);
    ~ClueScreen() override;

    /// Mirrors a square of the grid into the rows that contain it.
    void drawChar(const TableCell& cell);

    /// Marks the clue of that square and direction, frames the square and scrolls the clue into view.
    void markPos(int xp, int yp, bool across);
    /// Drops the frame; the marked clue stays marked.
    void unselectAll();
    /// Shows exactly the rows that lie on the screen.
    void reinit();

    void disposeAll();
};

} // namespace dozu
