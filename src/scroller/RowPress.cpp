/*
 * Tracks a touch by its slot, the row that slot showed and three timers: one for the delayed
 * press, one that gives up a long touch, and one between the press and the click of a tap. The
 * click, like a failed or overlong touch, goes through cancel, which stops the timers and releases
 * a pressed slot.
 */
#include "scroller/RowPress.h"

#include "platform/time/Clock.h"

#include <cmath>

namespace dozu {
namespace {

constexpr double shortestTap = 30;
constexpr double pressDelay = 199;
constexpr double clickDelay = 80;
constexpr double cancelDelay = 1011;
constexpr double farthestTravel = 30;

} // namespace

void RowPress::touchDown(RowRenderer::Hit hit)
{
    if (m_clickTimer.isRunning())
        return;
    cancel();
    m_itemOver = hit;
    m_no = hit.slot->myNo();
    m_touchTime = Clock::ticks();
    m_travel = 0;
    m_pressTimer.start(pressDelay, [this] { pressIfStill(); });
    m_cancelTimer.start(cancelDelay, [this] { cancel(); });
}

void RowPress::tapped()
{
    if (!m_itemOver || m_clickTimer.isRunning())
        return;
    // The slot may have been bound to another row since touch-down; the tap then counts for
    // nothing.
    if (Clock::ticks() - m_touchTime < shortestTap || m_itemOver->slot->myNo() != m_no) {
        cancel();
        return;
    }
    m_pressTimer.stop();
    press();
    m_clickTimer.start(clickDelay, [this] { click(); });
}

void RowPress::failed()
{
    if (!m_clickTimer.isRunning())
        cancel();
}

void RowPress::cancel()
{
    m_pressTimer.stop();
    m_clickTimer.stop();
    m_cancelTimer.stop();
    const auto item = std::exchange(m_itemOver, std::nullopt);
    if (std::exchange(m_isPressed, false))
        item->slot->unpressed(item->point);
}

void RowPress::pressIfStill()
{
    if (std::abs(m_travel) < farthestTravel)
        press();
    else
        cancel();
}

void RowPress::press()
{
    m_isPressed = true;
    m_itemOver->slot->pressed(m_itemOver->point);
}

void RowPress::click()
{
    // Copied first, since cancel empties m_itemOver; the release thus reaches the slot before the
    // click.
    const RowRenderer::Hit item = *m_itemOver;
    cancel();
    if (item.slot->myNo() == m_no)
        item.slot->clicked(item.point);
}

} // namespace dozu
