/*
 * Shows the grid through a movable, zoomable window. Gestures change the viewport alone; once a
 * frame `step` lets the viewport settle, places the picture by it, repaints the textures if the
 * zoom has left them behind, and moves the scroll indicators. Taps are turned into squares and
 * raised as `tapped`.
 */
#include "games/dozudazodUruzez/board/GridView.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/board/BoardUnits.h"
#include "games/dozudazodUruzez/board/rules/Cursor.h"

#include <QMarginsF>

namespace dozu {

namespace {

// Left, top, right and bottom, in that order.
constexpr QMarginsF trackMargins(16, 10, 15, 19);
constexpr double indicatorInset = 5;
constexpr double portraitIndicatorLift = 5;
constexpr double indicatorOpacity = 0.32;

/// While the zoom changes, the picture is stretched or shrunk by up to this factor before it is painted anew.
constexpr double greatestStretch = 2;

std::shared_ptr<ScrollIndicator> addIndicator(Sprite& parent, const QString& picture, Qt::Orientation axis)
{
    const auto bar = std::make_shared<Image>(AssetsPooler::giveMeTexture(picture, "basics"));
    return parent.add<ScrollIndicator>(bar, axis, indicatorOpacity);
}

} // namespace

// The viewport is given `m_room`, as `room` has been moved from by then, so `m_room` must stay
// declared before it. The tap handler keeps a reference to `grid`, which must outlive the view.
GridView::GridView(const Grid& grid, GridPicture::Style style, std::function<Viewport::Room()> room)
    : m_room(std::move(room))
    , m_viewport(boardUnits::sizeOf(grid), m_room)
    , m_picture(add<GridPicture>(grid, style))
    , m_scrollerH(addIndicator(*this, "horzScroll_mc", Qt::Horizontal))
    , m_scrollerV(addIndicator(*this, "vertScroll_mc", Qt::Vertical))
    , m_tap(*m_picture, {.onRecognized =
                             [this, &grid](QPointF location) {
                                 // Taps beside the grid also arrive here and are dropped, so
                                 // listeners may look up the square without a test.
                                 const QPoint square = boardUnits::squareAt(m_picture->globalToLocal(location));
                                 if (grid.contains(square))
                                     tapped.raise(square);
                             }})
    , m_transform(*m_picture, {.onStep =
                                   [this](const TransformGesture::Step& step) {
                                       // The offset is a distance and the location a point, so
                                       // they are converted in different ways.
                                       m_viewport.onTransform(offsetIn(*this, step.offset), step.scale,
                                                              globalToLocal(step.location));
                                   },
                               .onEnd = [this](TransformGesture::Outcome outcome) { m_viewport.endGest(outcome); },
                               .zooms = true})
{
    // Gives the picture a zoom before `enter` is first called, since `painting` needs one.
    m_viewport.fitWidth(ScreenMetrics::screenHeightOrig);
    placePicture();
}

QRectF GridView::squareOnStage(QPoint square) const
{
    const QRectF rect = boardUnits::rectOf(square);
    // Two opposite corners are enough as long as the picture is moved and scaled but not turned.
    return {m_picture->localToGlobal(rect.topLeft()), m_picture->localToGlobal(rect.bottomRight())};
}

void GridView::enter(bool portrait)
{
    const Borders& area = portrait ? ScreenMetrics::bordersP : ScreenMetrics::bordersH;
    m_isPortrait = portrait;
    // The flag is set in landscape, and in portrait if the grid, at the zoom it had before this
    // call, is no taller than the area: 650 in an area of 700 sets it, 900 does not.
    m_viewport.enter(area, !portrait || m_viewport.gridRect().height() <= area.height());
    placePicture();
}

void GridView::show(const Cursor& cursor)
{
    m_picture->highlights().show(cursor);
    if (const Word* word = cursor.word()) {
        // A word runs straight, so its first and last squares span it. A cursor with a word must
        // also have a square.
        m_viewport.reposition(boardUnits::rectOf(word->square(0)) |
                                  boardUnits::rectOf(word->square(word->length() - 1)),
                              boardUnits::rectOf(*cursor.square()));
    } else {
        m_viewport.forgetSelection();
    }
}

void GridView::step()
{
    m_viewport.adaptPos();
    placePicture();

    const bool isPainted = m_picture->resolution() > 0;
    // If the textures were painted for 2 and 3 is wanted, the stretch is 1.5 and they serve while
    // zooming goes on; 5 or 0.8 gives a factor of 2.5 either way and a repaint. Once zooming ends,
    // any difference brings one.
    const double stretch = isPainted ? wantedResolution() / m_picture->resolution() : 1;
    if (!isPainted ||
        (m_viewport.isZooming() ? std::max(stretch, 1 / stretch) > greatestStretch : !qFuzzyCompare(stretch, 1)))
        repaint();
    drawScrollers();
}

void GridView::repaint()
{
    m_picture->repaint(wantedResolution());
}

TurnSlices::Step GridView::painting()
{
    // The resolution counts as painted from this call on, so `step` leaves the bands to finish
    // unless the zoom changes; then its repaint ends them.
    return m_picture->painting(wantedResolution());
}

void GridView::dispose()
{
    m_tap.setEnabled(false);
    m_transform.setEnabled(false);
    m_picture->release();
}

void GridView::placePicture()
{
    // On whole pixels, the picture's pixels are the screen's.
    const QPoint pixel = (m_viewport.gridRect().topLeft() * ScreenMetrics::newScale).toPoint();
    // At a scale of 2, a corner at 10.3 falls on pixel 20.6, is rounded to 21 and placed at 10.5.
    m_picture->setPosition(QPointF(pixel) / ScreenMetrics::newScale);
    m_picture->setScale(m_viewport.zoom());
}

void GridView::drawScrollers()
{
    const QRectF view = m_room().borders.rect();
    m_scrollerH->setY(view.bottom() - indicatorInset - m_scrollerH->height() -
                      (m_isPortrait ? portraitIndicatorLift : 0));
    m_scrollerV->setX(view.left() + indicatorInset);
    for (const auto& scroller : {m_scrollerH, m_scrollerV})
        scroller->follow(m_viewport.gridRect(), view, view - trackMargins, m_viewport.gestureActive());
}

double GridView::wantedResolution() const
{
    // A pinch may pull the zoom past its limit, but the textures do not grow with it: with a limit
    // of 2, a zoom of 2.5 is shown by stretching the picture by 1.25.
    return std::min(m_viewport.zoom(), m_viewport.maxZoom()) * ScreenMetrics::newScale;
}

} // namespace dozu
