#pragma once

#include "common/ui/scrollbars/ScrollIndicator.h"
#include "games/dozudazodUruzez/board/GridPicture.h"
#include "games/dozudazodUruzez/board/Viewport.h"
#include "platform/gestures/TapGesture.h"
#include "platform/gestures/TransformGesture.h"

namespace dozu {

/// The grid under the player's fingers: its picture, placed by a viewport, with the gestures and the scroll indicators.
/// Its coordinates are design units. The picture is painted by `painting`, or else at the first step.
class GridView : public Sprite {
public:
    GridView(const Grid& grid, GridPicture::Style style, std::function<Viewport::Room()> room);

    /// A tap on a square of the grid.
    Signal<QPoint> tapped;

    GridPicture& picture() { return *m_picture; }
    QRectF squareOnStage(QPoint square) const;

    /// Places the grid in that orientation's free area.
    void enter(bool portrait);
    /// Highlights the selection and pans to it.
    void show(const Cursor& cursor);
    /// The step of each frame.
    void step();
    /// Paints the picture for the present zoom, in one go or a band of rows at a time.
    void repaint();
    TurnSlices::Step painting();

    /// Frees the textures and takes no more touches.
    void dispose();

private:
    void placePicture();
    void drawScrollers();
    double wantedResolution() const;

    std::function<Viewport::Room()> m_room;
    Viewport m_viewport;
    bool m_isPortrait = false;
    std::shared_ptr<GridPicture> m_picture;
    std::shared_ptr<ScrollIndicator> m_scrollerH;
    std::shared_ptr<ScrollIndicator> m_scrollerV;
    TapGesture m_tap;
    TransformGesture m_transform;
};

} // namespace dozu
