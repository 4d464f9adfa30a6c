/*
 * Works out in each frame where the thumb lies, then uses its movement to decide whether the bar
 * shows. The geometry is reduced to spans along one axis, so both orientations share it. A held or
 * moving bar is set to full opacity at once; a resting one waits for a timer and then fades.
 */
#include "common/ui/scrollbars/ScrollIndicator.h"

#include <algorithm>
#include <cmath>

namespace dozu {

namespace {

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

Span thumbOf(Span content, Span view, Span track, double shortest)
{
    Span thumb = track;
    if (content.length > view.length) {
        // With content 0 to 1000, a view of 200 starting at 250 and a track of 200, the length is
        // 40, the progress 250 / 800 and the start 160 * 0.3125 = 50.
        thumb.length = std::floor(std::max(shortest, track.length * view.length / content.length));
        const double progress = (view.start - content.start) / std::max(content.length - view.length, 1.0);
        thumb.start = std::trunc(track.start + (track.length - thumb.length) * progress);
    } else {
        // Content that fits has no progress, so only its displacement counts: pushed 20 past the
        // view's end, it moves a full-length thumb by -20, and the cut below shortens it by 20.
        thumb.start += std::max(0.0, view.start - content.start) - std::max(0.0, content.end() - view.end());
    }
    // What sticks out of the track is cut off.
    const double length = std::max(shortest, std::min(thumb.end(), track.end()) - std::max(thumb.start, track.start));
    return {std::min(std::max(thumb.start, track.start), track.end() - length), length};
}

} // namespace

ScrollIndicator::ScrollIndicator(DisplayObjectPtr bar, Qt::Orientation axis, double opacity, double shortest)
    : m_axis(axis)
    , m_opacity(opacity)
    , m_shortest(shortest)
{
    addChild(std::move(bar));
    setAlpha(0);
    setTouchable(false);
}

void ScrollIndicator::follow(const QRectF& content, const QRectF& view, const QRectF& track, bool isHeld)
{
    const Span thumb = thumbOf(spanOf(content, m_axis), spanOf(view, m_axis), spanOf(track, m_axis), m_shortest);
    if (m_axis == Qt::Horizontal) {
        setX(thumb.start);
        setWidth(thumb.length);
    } else {
        setY(thumb.start);
        setHeight(thumb.length);
    }
    // The first call has no earlier start and compares the thumb with itself, so it shows nothing
    // unless the content is held.
    const double lastStart = std::exchange(m_lastStart, thumb.start).value_or(thumb.start);
    showWhile(isHeld || std::abs(thumb.start - lastStart) > 1);
}

void ScrollIndicator::showWhile(bool isActive)
{
    if (isActive) {
        m_isHiding = false;
        m_hideTimer.stop();
        m_fade.stop();
        // Only the first resting frame starts the timer; restarting it in each frame would put the
        // fade off for ever.
        setAlpha(m_opacity);
    } else if (!std::exchange(m_isHiding, true)) {
        m_hideTimer.start(hideDelay, [this] {
            m_fade.start({.from = alpha(), .seconds = fadeSeconds, .onChange = [this](double a) { setAlpha(a); }});
        });
    }
}

} // namespace dozu
