#pragma once

#include "common/ui/InertialDrag.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/time/Timer.h"

#include <QRectF>

#include <optional>

namespace dozu {

/// Where the grid lies on the screen and how large: it follows the fingers, glides on, settles at the edges of the free
/// area, eases back into its range of zooms and pans to the selected word. Places are in design units.
class Viewport {
public:
    /// The free area, and how much of it is covered now.
    struct Room {
        Borders borders;
        double keyboard = 0;
        double solutionKey = 0;
    };

    /// `gridSize` is in board units.
    Viewport(QSizeF gridSize, std::function<Room()> room);

    QRectF gridRect() const { return {m_position, m_gridSize * m_zoom}; }
    /// Design units per board unit.
    double zoom() const { return m_zoom; }
    double maxZoom() const;
    bool gestureActive() const { return m_horizontal.isDragged(); }
    bool isZooming() const { return m_isPinched || m_scaleTw.isPlaying(); }

    /// Makes the grid `width` wide and puts it into the top left corner of the free area.
    void fitWidth(double width);
    /// Ends all motion for a new free area, and centres the grid in it if `centred`.
    void enter(const Borders& area, bool centred);

    /// One step of a drag or a pinch, and its end.
    void onTransform(QPointF offset, double factor, QPointF pivot);
    void endGest(TransformGesture::Outcome outcome);

    /// Brings a word into view, or its selected square where the word does not fit; both are in board units. Of
    /// several calls in quick succession only the last pans.
    void reposition(const QRectF& word, const QRectF& square);

    /// Nothing is selected any more.
    void forgetSelection();

    /// The step of each frame. It also brings back a selected square that a turn or the keyboard has hidden.
    void adaptPos();

private:
    /// In board units.
    struct Selection {
        QRectF word;
        QRectF square;
    };

    void repositionFunc();
    QPointF panTarget(const Room& room) const;
    void uncoverSelection(const Room& room);
    void followSelection(const Room& room);
    QRectF selectedSquare() const;
    double lowestPlaceOfShortGrid(const Room& room) const;
    void settleHorizontally(const Room& room);
    void settleVertically(const Room& room);
    void settleZoom(const Borders& area);
    void easeZoom(double target, double share);
    void zoomAboutPivot(double factor);

    QSizeF m_gridSize;
    std::function<Room()> m_room;
    QPointF m_position;
    double m_zoom = 1;
    QPointF m_lastTransPoint;
    bool m_isPinched = false;
    std::optional<Selection> m_selection;
    /// The keyboard's room in the last frame; none in a new free area.
    std::optional<double> m_lastKeyboard;
    InertialDrag m_horizontal;
    InertialDrag m_vertical;
    Tween m_scaleTw;
    Timer m_repositionTimer;
};

} // namespace dozu
