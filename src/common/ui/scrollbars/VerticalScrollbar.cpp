/*
 * Sizes the thumb once from the component's scroll range and later only shifts it. The travel is
 * what the thumb leaves free of the track, so the greatest scroll position brings it to the lower
 * end.
 */
#include "common/ui/scrollbars/VerticalScrollbar.h"

#include "common/ui/scrollbars/IScrollBar.h"
#include "platform/overlay/Shape.h"

#include <algorithm>
#include <cmath>

namespace dozu {
namespace {

constexpr double barLeft = 18;
constexpr double barWidth = 6;
constexpr double thumbInset = 2;
constexpr double shortestThumb = 40;
constexpr QRgb trackColor = 0xF1F1F1;
constexpr QRgb thumbColor = 0xB4BBC3;

DisplayObjectPtr makeBar(double top, double length, QRgb color)
{
    const auto bar = std::make_shared<Shape>();
    bar->drawRoundRect({barLeft, top, barWidth, length}, barWidth / 2, rgba(color));
    return bar;
}

} // namespace

VerticalScrollbar::VerticalScrollbar(const IScrollBar& component, double trackLength)
    : m_component(component)
{
    // A track of 400 and a scroll range of 200 give 160000 / 800 = 200, and a travel of 198.
    // Without a range the thumb is capped at 398 and the travel is 0.
    const double proportional = trackLength * trackLength / (trackLength + 2 * std::trunc(component.maxScrollPosV()));
    const double thumbLength = std::min(std::max(shortestThumb, proportional), trackLength - thumbInset);
    m_thumbTravel = trackLength - thumbInset - thumbLength;
    m_thumb = makeBar(thumbInset, thumbLength, thumbColor);
    m_sprite->addChild(makeBar(0, trackLength, trackColor));
    m_sprite->addChild(m_thumb);
}

void VerticalScrollbar::refreshScrollbar()
{
    const auto position = static_cast<int>(m_component.scrollPosV());
    if (position == m_position)
        return;
    m_position = position;
    // The lower bound of 1 avoids a division by zero when nothing can scroll.
    m_thumb->setY(std::trunc(m_thumbTravel * position / std::max(std::trunc(m_component.maxScrollPosV()), 1.0)));
}

} // namespace dozu
