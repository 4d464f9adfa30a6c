#include "games/dozudazodUruzez/clueScreen/ClueScrollIndicator.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

namespace dozu {
namespace {

constexpr double thumbWidth = 8;
constexpr double shortestThumb = 15;
constexpr double rightInset = 19;
constexpr double topInset = 16;
constexpr double bottomInset = 20;
constexpr double shownAlpha = 0.22;
constexpr double restMilliseconds = 222;
constexpr double fadeSeconds = 0.3;

} // namespace

ClueScrollIndicator::ClueScrollIndicator()
    : Quad(thumbWidth, shortestThumb)
{
    setAlpha(0);
    setTouchable(false);
}

void ClueScrollIndicator::follow(const Reading& reading)
{
    const double lastY = y();
    place(reading);
    if (reading.isDragged || std::abs(y() - lastY) > 1)
        show();
    else
        fadeOutSoon();
}

void ClueScrollIndicator::place(const Reading& reading)
{
    const Borders& area = ScreenMetrics::bordersP;
    const double top = std::max(area.top + topInset, reading.trackTop);
    const double bottom = area.bottom - bottomInset;
    const double track = bottom - top;
    const double range = reading.contentHeight - area.height();
    const double scrolled = area.top - reading.contentY;

    double length = std::floor(std::min(track, std::max(shortestThumb, track * area.height() / reading.contentHeight)));
    // A list that fits has no way to go, so all of its movement is overshoot.
    const double travelled = range > 0 ? (track - length) * scrolled / range : scrolled;
    const double overshoot = std::max({-travelled, travelled - (track - length), 0.0});
    length = std::max(shortestThumb, length - overshoot);

    setHeight(length);
    setPosition(area.right - rightInset, std::min(std::max(std::trunc(top + travelled), top), bottom - length));
}

void ClueScrollIndicator::show()
{
    m_hideTimer.stop();
    m_fade.stop();
    setAlpha(shownAlpha);
}

void ClueScrollIndicator::fadeOutSoon()
{
    if (alpha() == 0 || m_hideTimer.isRunning() || m_fade.isPlaying())
        return;
    m_hideTimer.start(restMilliseconds, [this] {
        m_fade.start(
            {.from = alpha(), .to = 0, .seconds = fadeSeconds, .onChange = [this](double value) { setAlpha(value); }});
    });
}

} // namespace dozu
