#pragma once

#include "common/ui/InertialDrag.h"
#include "games/dozudazodUruzez/clueScreen/CluePages.h"
#include "games/dozudazodUruzez/model/Word.h"
#include "platform/display/Sprite.h"
#include "platform/gestures/TapGesture.h"
#include "platform/gestures/TransformGesture.h"

#include <chrono>
#include <map>
#include <span>

namespace dozu {

class CellPainter;
class ClueBands;
class ClueElement;
class ClueScrollIndicator;
class DozudazodUruzez;
class TableCell;

/// The portrait alternative to the board: a scrolling list of all clues, each with the squares of its answer. The
/// boards keep it current whether it is shown or not. Its large textures are painted only once it is shown: the rows in
/// view at once, the others a little in every frame after, and rows that come into view before their turn at once.
/// A game in which it is never shown paints nothing. While the app is in the background its pages give their memory
/// back, and it paints them again on the way back.
class ClueScreen : public Sprite {
public:
    using Rows = std::vector<std::shared_ptr<ClueElement>>;

    /// Makes no row yet: `createSomeRows` does.
    ClueScreen(DozudazodUruzez& sc, WordList wordsH, WordList wordsV);
    ~ClueScreen() override;

    /// Makes the rows of the clues, in order, as many as there is time for before `deadline` of the thread's processor
    /// time and at least one; true once every row exists.
    bool createSomeRows(std::chrono::nanoseconds deadline);

    /// Mirrors a square of the grid into the rows that contain it.
    void drawChar(const TableCell& cell);

    /// Marks the clue of that square and direction, frames the square and scrolls the clue into view.
    void markPos(int xp, int yp, bool across);
    /// Drops the frame; the marked clue stays marked.
    void unselectAll();
    /// Shows exactly the rows that lie on the screen.
    void reinit();

    /// The across rows, then the down rows.
    const Rows& clueElements() const { return m_clueElements; }
    const ClueBands& bands() const { return *m_bands; }
    /// Null before the first selection.
    const ClueElement* markedRow() const { return m_markedRow; }
    /// The position of the framed square in the marked row's answer.
    std::optional<int> framedSquare() const { return m_framedSquare; }

    /// 0 at the top of the list.
    double scrollPosV() const;
    void setScrollPosV(double offset);
    double maxScrollPosV() const;

    /// Whether every row has been painted.
    bool isPainted() const { return m_rowsToPaint == 0; }

    /// Stops all motion and frees the rows with their textures.
    void disposeAll();

private:
    void createClueElements();
    void startRows();
    void finishRows();
    void addRow(std::shared_ptr<ClueElement> row, double y);
    void dropRows();
    void giveBackPages();
    void paintAgain();
    void startPaintingTheRest();
    void paintSomeRows();
    void paintShownRows();
    void paintRow(ClueElement& row);
    std::span<ClueElement* const> rowsAt(QPoint square) const;

    void touchRow(ClueElement& row, QPointF location);
    void selectRow(ClueElement& row);
    void selectSquare(int position);
    void mark(ClueElement& row);
    void frame(int position);

    void adaptPos();
    void drawScrollersV();
    void moveTo(double y);
    void placeBands();
    double screenHeight() const;
    double maxHeight() const;

    DozudazodUruzez& m_sc;
    WordList m_wordsH;
    WordList m_wordsV;
    double m_textureScale;
    std::unique_ptr<CellPainter> m_painter;

    SpritePtr m_container = add<Sprite>();
    DisplayObjectPtr m_background;
    /// Above the background.
    SpritePtr m_rowLayer;
    std::shared_ptr<ClueScrollIndicator> m_scrollerV;
    std::shared_ptr<ClueBands> m_bands;

    CluePages::Pages m_pages;
    /// While rows are being made: the room for them, the next word and the next row's place.
    std::optional<CluePages> m_rowPages;
    std::size_t m_nextWord = 0;
    double m_nextRowY = 0;
    Rows m_clueElements;
    CluePages::Region m_emptySquares;
    std::size_t m_rowsToPaint = 0;
    /// Every row before it is painted.
    std::size_t m_nextToPaint = 0;
    Subscription m_painting;
    /// Rows are painted in the background only in a game in which the overview has been on the screen.
    bool m_hasBeenShown = false;
    bool m_isInBackground = false;
    std::map<std::pair<int, int>, std::vector<ClueElement*>> m_grid2Element;
    std::vector<std::unique_ptr<TapGesture>> m_rowTaps;
    std::span<const std::shared_ptr<ClueElement>> m_shownRows;

    DisplayObjectPtr m_yellowMarker;
    DisplayObjectPtr m_selectedCell;
    ClueElement* m_markedRow = nullptr;
    std::optional<int> m_framedSquare;

    InertialDrag m_inertia;
    Tween m_scrollTween;
    TransformGesture m_drag;
    Subscriptions m_subscriptions;
};

} // namespace dozu
