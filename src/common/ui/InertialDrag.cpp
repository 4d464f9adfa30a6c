/*
 * Keeps one coordinate moving through three phases: dragged, coasting and easing. The position
 * lives with the owner and is reached only through the two callbacks. While dragged, `step`
 * derives a speed from how far the position moved since the last frame; after the release the same
 * method spends that speed.
 */
#include "common/ui/InertialDrag.h"

#include "platform/display/DisplayObject.h"

#include <cmath>

namespace dozu {

namespace {

constexpr double easeSeconds = 0.7;
// Without a floor the content would creep for ever and the screen would be redrawn in every frame.
constexpr double restingSpeed = 0.005;
// An ease may end a rounding error beside its target.
constexpr double endTolerance = 1e-6;

} // namespace

QPointF offsetIn(const DisplayObject& space, QPointF stageOffset)
{
    // Subtracting the mapped origin cancels the translation of the space and leaves its scale and
    // rotation.
    return space.globalToLocal(stageOffset) - space.globalToLocal({});
}

InertialDrag::InertialDrag(std::function<double()> position, std::function<void(double)> moveTo, Sampling sampling)
    : m_position(std::move(position))
    , m_moveTo(std::move(moveTo))
    , m_sampling(sampling)
{
}

void InertialDrag::dragBy(double distance)
{
    m_ease.stop();
    // Only the first call of a drag sets the reference, so that several calls within one frame add
    // up to one movement.
    if (!std::exchange(m_dragged, true))
        m_lastPosition = m_position();
    m_moveTo(m_position() + distance);
}

void InertialDrag::release(TransformGesture::Outcome outcome)
{
    m_dragged = false;
    if (outcome == TransformGesture::Outcome::Cancelled)
        m_speed = 0;
}

void InertialDrag::step()
{
    const double position = m_position();
    if (m_dragged) {
        const double movement = position - std::exchange(m_lastPosition, position);
        // In `Latest` mode a frame without movement halves the speed instead of clearing it: 8
        // becomes 4, and a release just after a still frame can coast on.
        const bool averages = m_sampling == Sampling::Averaged || movement == 0 || std::abs(movement) == 1;
        m_speed = averages ? (m_speed + movement) / 2 : movement;
        return;
    }
    // With a friction of 0.9 a speed of 10 moves the content by 9, then 8.1, and so on.
    m_speed *= m_friction;
    if (std::abs(m_speed) < restingSpeed)
        m_speed = 0;
    else
        m_moveTo(position + m_speed);
}

void InertialDrag::settleWithin(double lowest, double highest)
{
    // Coasting does not prevent settling: content that coasts past an end is eased back at once.
    if (m_dragged || isEasing())
        return;
    const double position = m_position();
    if (position > highest + endTolerance)
        easeTo(highest);
    else if (position < lowest - endTolerance)
        easeTo(lowest);
}

void InertialDrag::easeTo(double target, Easing easing)
{
    // `step` keeps running during an ease, and a remaining speed would push against it.
    m_speed = 0;
    m_ease.start({.from = m_position(), .to = target, .seconds = easeSeconds, .easing = easing, .onChange = m_moveTo});
}

void InertialDrag::stop()
{
    m_speed = 0;
    m_ease.stop();
}

} // namespace dozu
