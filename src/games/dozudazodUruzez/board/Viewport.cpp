/*
 * Holds the grid's top left corner and zoom, and changes them under drags, pinches, easing and
 * pans. Gestures come in through onTransform() and endGest(). adaptPos(), run each frame, steps
 * both axis motions and, unless a gesture or zoom is under way, pulls position and zoom back into
 * range. Selections come in through reposition(), which pans after a short delay, and are checked
 * again when the keyboard grows. The room is asked for afresh in each step, so a moved keyboard or
 * strip takes effect without a notice.
 */
#include "games/dozudazodUruzez/board/Viewport.h"

#include <algorithm>
#include <cmath>

namespace dozu {

namespace {

/// The longer side of the grid at the greatest zoom.
constexpr double greatestSide = 2048;
/// A grid that fills the free area so nearly is not dragged along that axis.
constexpr double snugFit = 5;
// A tall grid that has gone up too far eases back to this much below its flush position, so it
// comes to rest inside the allowed range, not on its edge.
constexpr double overlapOfTallGrid = 2;
constexpr double overlapOfShortGrid = 33;
/// The ribbon of the open keyboard stands out above the keyboard's room.
constexpr double ribbonOverhang = 14;
constexpr double panDelay = 50;

constexpr double zoomSeconds = 0.7;
/// How much of the remaining way, in logarithms, the zoom covers in each frame.
constexpr double fitShare = 0.33;
// A zoom above the greatest returns more slowly: from twice the limit, the first step leaves
// 2^0.75, about 1.68 times the limit.
constexpr double clampShare = 0.25;

/// Differences below this are rounding errors, which must not start a motion.
constexpr double tolerance = 1e-6;

} // namespace

// Both motions reach m_position through lambdas that hold `this`, so a copy or a moved object
// would steer the position of the old one.
Viewport::Viewport(QSizeF gridSize, std::function<Room()> room)
    : m_gridSize(gridSize)
    , m_room(std::move(room))
    , m_horizontal([this] { return m_position.x(); }, [this](double x) { m_position.setX(x); },
                   InertialDrag::Sampling::Latest)
    , m_vertical([this] { return m_position.y(); }, [this](double y) { m_position.setY(y); },
                 InertialDrag::Sampling::Latest)
{
}

double Viewport::maxZoom() const
{
    return greatestSide / std::max(m_gridSize.width(), m_gridSize.height());
}

void Viewport::fitWidth(double width)
{
    const Borders area = m_room().borders;
    m_zoom = width / m_gridSize.width();
    m_position = {area.left, area.top};
}

void Viewport::enter(const Borders& area, bool centred)
{
    m_horizontal.stop();
    m_vertical.stop();
    m_scaleTw.stop();
    // With no earlier value, the next followSelection() checks the selected square even if the
    // keyboard has not grown.
    m_lastKeyboard.reset();
    // Until a pinch sets another pivot, an eased zoom keeps the middle of the area in place.
    m_lastTransPoint = area.rect().center();
    if (centred)
        m_position += m_lastTransPoint - gridRect().center();
}

void Viewport::onTransform(QPointF offset, double factor, QPointF pivot)
{
    const Room room = m_room();
    const QRectF grid = gridRect();
    m_scaleTw.stop();
    // An axis that fits snugly still gets its call, with offset zero, because gestureActive()
    // reads the drag state of m_horizontal alone.
    m_horizontal.dragBy(std::abs(grid.width() - room.borders.width()) < snugFit ? 0 : offset.x());
    m_vertical.dragBy(std::abs(grid.height() - (room.borders.height() - room.keyboard)) < snugFit ? 0 : offset.y());
    if (factor != 1 && factor > 0) {
        m_isPinched = true;
        m_lastTransPoint = pivot;
        zoomAboutPivot(factor);
    }
}

void Viewport::endGest(TransformGesture::Outcome outcome)
{
    m_horizontal.release(outcome);
    m_vertical.release(outcome);
    m_isPinched = false;
}

void Viewport::reposition(const QRectF& word, const QRectF& square)
{
    // The selection is kept even during a gesture, when no pan is scheduled, so that a later
    // growth of the keyboard can still bring it into view.
    m_selection = {word, square};
    m_repositionTimer.stop();
    if (!gestureActive())
        m_repositionTimer.start(panDelay, [this] { repositionFunc(); });
}

void Viewport::forgetSelection()
{
    m_selection.reset();
}

void Viewport::adaptPos()
{
    m_horizontal.step();
    m_vertical.step();
    if (gestureActive() || m_scaleTw.isPlaying())
        return;
    const Room room = m_room();
    settleHorizontally(room);
    settleVertically(room);
    settleZoom(room.borders);
    if (!m_scaleTw.isPlaying())
        followSelection(room);
}

void Viewport::repositionFunc()
{
    // A gesture may have begun, or the selection gone, while the timer ran.
    if (gestureActive() || !m_selection)
        return;
    const Room room = m_room();
    const Borders& area = room.borders;
    const QRectF grid = gridRect();
    // The corner position that puts the target in the middle of the uncovered area. With an area
    // from 0 to 600, a keyboard of 200 and a target at 250 under zoom 2, y is 300 - 100 - 500 =
    // -300, which shows the target at 200.
    const QPointF aim = area.rect().center() - QPointF(0, room.keyboard / 2) - panTarget(room) * m_zoom;

    if (grid.width() > area.width())
        m_horizontal.easeTo(std::clamp(aim.x(), area.right - grid.width(), area.left));
    if (grid.height() > area.height() - room.keyboard) {
        const double y = std::max(aim.y(), area.bottom - room.keyboard - grid.height());
        m_vertical.easeTo(std::min(y, area.top + room.solutionKey), Easing::RegularOut);
    } else {
        uncoverSelection(room);
    }
}

QPointF Viewport::panTarget(const Room& room) const
{
    const auto& [word, square] = *m_selection;
    const bool fits = word.width() > word.height() ? word.width() * m_zoom <= room.borders.width()
                                                   : word.height() * m_zoom <= room.borders.height() - room.keyboard;
    // For a word too long to fit, the aim is a third of the way down the selected square.
    return fits ? word.center() : QPointF(square.center().x(), square.top() + square.height() / 3);
}

/// A short grid gives way only where the strip or the keyboard's ribbon lies over the selected square.
void Viewport::uncoverSelection(const Room& room)
{
    const QRectF square = selectedSquare();
    const double underStrip = room.borders.top + room.solutionKey - square.top();
    const double underRibbon = square.bottom() - (room.borders.bottom - room.keyboard - ribbonOverhang);
    // Positive moves the grid down, from under the strip; negative moves it up, clear of the
    // ribbon. If both cover the square, the ribbon decides.
    const double shift = room.keyboard > 0 && underRibbon > 0 ? -underRibbon : std::max(underStrip, 0.0);
    if (shift != 0)
        m_vertical.easeTo(std::clamp(m_position.y() + shift, room.borders.top, lowestPlaceOfShortGrid(room)));
}

void Viewport::followSelection(const Room& room)
{
    // The value is stored even when nothing is selected. Frames with a gesture or a zoom don't get
    // here, so growth during them is noticed afterwards.
    const std::optional<double> before = std::exchange(m_lastKeyboard, room.keyboard);
    if (!m_selection || (before && *before >= room.keyboard))
        return;
    if (!room.borders.rect().adjusted(0, 0, 0, -room.keyboard).contains(selectedSquare()))
        repositionFunc();
}

QRectF Viewport::selectedSquare() const
{
    return {m_position + m_selection->square.topLeft() * m_zoom, m_selection->square.size() * m_zoom};
}

double Viewport::lowestPlaceOfShortGrid(const Room& room) const
{
    const double flushBottom = room.borders.bottom - room.keyboard - gridRect().height();
    // An open keyboard lets the grid sink 33 units past its edge. With an area from 0 to 500, a
    // keyboard of 200 and a grid 250 high, that is 50 + 33 = 83. The lower bound keeps the ranges
    // built on this result from turning upside down.
    return std::max(room.borders.top, flushBottom + (room.keyboard > 0 ? overlapOfShortGrid : 0));
}

void Viewport::settleHorizontally(const Room& room)
{
    const double flushRight = room.borders.right - gridRect().width();
    // The bounds swap roles with the grid's width: in an area from 0 to 100, a grid of 60 may lie
    // from 0 to 40, one of 150 from -50 to 0.
    m_horizontal.settleWithin(std::min(room.borders.left, flushRight), std::max(room.borders.left, flushRight));
}

void Viewport::settleVertically(const Room& room)
{
    const double top = room.borders.top;
    const double flushBottom = room.borders.bottom - room.keyboard - gridRect().height();
    if (flushBottom >= top)
        m_vertical.settleWithin(top, lowestPlaceOfShortGrid(room));
    else if (m_position.y() < flushBottom - tolerance && !m_vertical.isEasing())
        m_vertical.easeTo(flushBottom + overlapOfTallGrid);
    else
        m_vertical.settleWithin(flushBottom, top + room.solutionKey);
}

void Viewport::settleZoom(const Borders& area)
{
    // maxZoom() takes part in the minimum so that a small grid is not eased past the limit and
    // then back again. A grid of 1000 by 500 in an area of 800 by 600 gets 0.8.
    const double fitZoom =
        std::min({area.width() / m_gridSize.width(), area.height() / m_gridSize.height(), maxZoom()});
    if (m_zoom > maxZoom() + tolerance)
        easeZoom(maxZoom(), clampShare);
    else if (m_zoom < fitZoom - tolerance)
        easeZoom(fitZoom, fitShare);
}

void Viewport::easeZoom(double target, double share)
{
    // Each change covers a share of the way still left, so the steps shrink and never quite
    // arrive; onFinish closes the remainder exactly.
    m_scaleTw.start({.seconds = zoomSeconds,
                     .onChange = [this, target, share](double) { zoomAboutPivot(std::pow(target / m_zoom, share)); },
                     .onFinish = [this, target] { zoomAboutPivot(target / m_zoom); }});
}

void Viewport::zoomAboutPivot(double factor)
{
    // The grid point under the pivot stays there: with position 10, pivot 30 and factor 2, the new
    // position is 30 - 20 * 2 = -10.
    m_position = m_lastTransPoint + (m_position - m_lastTransPoint) * factor;
    m_zoom *= factor;
}

} // namespace dozu
