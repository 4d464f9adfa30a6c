#pragma once

#include "games/dozudazodUruzez/clueScreen/CluePages.h"
#include "games/dozudazodUruzez/model/Word.h"
#include "platform/display/Sprite.h"

namespace dozu {

class CellPainter;
class TableCell;

/// One row of the clue overview: the number and the text of a clue above the squares of its answer, which take as many
/// lines as they need.
class ClueElement : public Sprite {
public:
    static constexpr double squareSize = 55;

    /// The width of the clue text, and of a line of squares at the most.
    static double textWidth();
    /// The longest line of empty squares; all rows show parts of it.
    static CluePages::Region allocateEmptySquares(CluePages& pages);
    static void drawEmptySquares(const CluePages::Region& region);

    ClueElement(std::shared_ptr<const Word> word, CluePages& pages, const CluePages::Region& emptySquares);

    const Word& word() const { return *m_word; }
    bool isAcross() const { return m_word->across(); }
    double height() const override { return m_height; }
    /// The height together with what the mark adds.
    double myheight() const;

    /// The place of a square of the answer, in the row's coordinates.
    QRectF squareRect(int position) const;
    std::optional<int> squareAt(QPointF point) const;
    /// The position in the answer of one of its grid squares.
    int positionOf(QPoint square) const { return (square - m_word->square(0)).manhattanLength(); }

    /// Draws the number and the text, for which construction only makes room.
    void drawClue();
    bool isPainted() const { return m_isPainted; }
    /// For pages that have come back empty.
    void forgetPainting() { m_isPainted = false; }
    /// Draws a square of the grid that lies in the answer.
    void reverseInput(const TableCell& cell, CellPainter& painter);

    /// Borrows the overview's mark, which tints the text but not the squares.
    void showMark(const DisplayObjectPtr& mark);
    /// Borrows the overview's frame, which lies between the squares and their letters.
    void showFrame(const DisplayObjectPtr& frame, int position);

private:
    void addCluePicture(CluePages& pages);

    std::shared_ptr<const Word> m_word;
    CluePages::Region m_clueRegion;
    double m_clueHeight = 0;
    double m_height = 0;
    bool m_isPainted = false;
    SpritePtr m_clue = add<Sprite>();
    SpritePtr m_squares = add<Sprite>();
    SpritePtr m_letters = add<Sprite>();
    /// One for each line of squares.
    std::vector<CluePages::Region> m_letterStrips;
};

} // namespace dozu
