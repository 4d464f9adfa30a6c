/*
 * Works out where the thumb lies on its track from the grid's and the view's extent along one
 * axis, and shows it while the grid moves or is held. `follow` is called every frame and compares
 * the thumb with its last place; `showWhile` turns that into showing, waiting and fading.
 */
#include "games/dozudazodUruzez/board/ScrollIndicator.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"

#include <QMarginsF>

#include <algorithm>
#include <cmath>

namespace dozu {

namespace {

constexpr QMarginsF trackMargins(16, 10, 15, 19);
constexpr double edgeDistance = 5;
constexpr double shortest = 15;
constexpr double opacity = 0.32;
constexpr double hideDelay = 222;
constexpr double fadeSeconds = 0.3;

/// A stretch along one axis.
struct Span {
    double start;
    double length;

    double end() const { return start + length; }
};

Span spanOf(const QRectF& rect, Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? Span{rect.x(), rect.width()} : Span{rect.y(), rect.height()};
}

Span thumbOf(Span grid, Span view, Span track)
{
    Span thumb = track;
    if (grid.length > view.length) {
        // With a track of 100 and a view of 200, a grid of 400 gives a thumb of 50; one of 2000
        // would give 10 and gets the shortest, 15.
        thumb.length = std::floor(std::max(shortest, track.length * view.length / grid.length));
        // Runs from 0 to 1 within the grid and beyond that when the grid is pulled past an edge.
        const double progress = (view.start - grid.start) / std::max(grid.length - view.length, 1.0);
        thumb.start = std::trunc(track.start + (track.length - thumb.length) * progress);
    } else {
        // A grid that fits fills the track; if it sticks out of the view by 20 at its start, the
        // thumb moves on by 20 and is cut to 80 of 100.
        thumb.start += std::max(0.0, view.start - grid.start) - std::max(0.0, grid.end() - view.end());
    }
    // What sticks out of the track is cut off.
    const double length =
        std::max(shortest, std::min(thumb.end(), track.end()) - std::max(thumb.start, track.start));
    // A thumb of 50 at -10 becomes one of 40 at 0. The outer bound keeps a thumb of the shortest
    // length inside the track.
    return {std::min(std::max(thumb.start, track.start), track.end() - length), length};
}

} // namespace

ScrollIndicator::ScrollIndicator(Qt::Orientation axis)
    : Image(AssetsPooler::giveMeTexture(axis == Qt::Horizontal ? "horzScroll_mc" : "vertScroll_mc", "basics"))
    , m_axis(axis)
{
    setAlpha(0);
    setTouchable(false);
}

void ScrollIndicator::follow(const QRectF& grid, const Borders& area, bool isHeld, double lift)
{
    const QRectF view(area.left, area.top, area.width(), area.height());
    const Span thumb = thumbOf(spanOf(grid, m_axis), spanOf(view, m_axis), spanOf(view - trackMargins, m_axis));
    if (m_axis == Qt::Horizontal) {
        setWidth(thumb.length);
        setPosition(thumb.start, area.bottom - edgeDistance - height() - lift);
    } else {
        setHeight(thumb.length);
        setPosition(area.left + edgeDistance, thumb.start);
    }
    // The first call has no earlier place and compares the thumb with itself, so the indicator
    // does not flash up at the start.
    const double lastStart = std::exchange(m_lastStart, thumb.start).value_or(thumb.start);
    showWhile(isHeld || std::abs(thumb.start - lastStart) > 1);
}

void ScrollIndicator::showWhile(bool isActive)
{
    if (isActive) {
        m_isHiding = false;
        m_hideTimer.stop();
        m_fade.stop();
        setAlpha(opacity);
    } else if (!std::exchange(m_isHiding, true)) {
        // Started only on the change from active to resting; the idle frames that follow do not
        // put the fade off.
        m_hideTimer.start(hideDelay, [this] {
            m_fade.start({.from = alpha(), .seconds = fadeSeconds, .onChange = [this](double a) { setAlpha(a); }});
        });
    }
}

} // namespace dozu
