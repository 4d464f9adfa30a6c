#pragma once

#include "platform/gestures/TransformGesture.h"
#include "platform/tween/Tween.h"

#include <QPointF>

#include <functional>

namespace dozu {

class DisplayObject;

/// A gesture's offset, which counts in stage pixels, in the coordinates of `space`.
QPointF offsetIn(const DisplayObject& space, QPointF stageOffset);

/// One axis of content that follows a finger, coasts on after the release and eases back from beyond its ends. The
/// owner feeds it from a gesture and calls `step`, then `settleWithin`, in every frame.
class InertialDrag {
public:
    /// How the speed is taken from the movement of each frame while the finger drags.
    enum class Sampling {
        Averaged, ///< The mean of the old speed and the movement.
        Latest,   ///< The movement itself; the mean only when it is exactly -1, 0 or 1.
    };

    InertialDrag(std::function<double()> position, std::function<void(double)> moveTo,
                 Sampling sampling = Sampling::Averaged);

    /// The share of its speed that coasting content keeps from frame to frame.
    void setFriction(double friction) { m_friction = friction; }

    /// The finger holds the content, which stops easing, and moves it. A distance of 0 only holds it.
    void dragBy(double distance);
    /// The gesture has ended. Content that was let go of coasts on; after a cancel it only settles.
    void release(TransformGesture::Outcome outcome);
    bool isDragged() const { return m_dragged; }

    /// Measures the speed while the finger holds the content, and otherwise lets it coast and slow down.
    void step();

    /// Eases content that lies outside the range to the nearer end, unless it is held or easing already.
    void settleWithin(double lowest, double highest);

    /// Drops the speed and moves the content to `target` in 0.7 s.
    void easeTo(double target, Easing easing = Easing::StrongOut);
    bool isEasing() const { return m_ease.isPlaying(); }

    /// Ends the coasting and the easing where the content stands.
    void stop();

private:
    std::function<double()> m_position;
    std::function<void(double)> m_moveTo;
    Sampling m_sampling;
    double m_friction = 0.9;
    bool m_dragged = false;
    double m_lastPosition = 0;
    double m_speed = 0;
    Tween m_ease;
};

} // namespace dozu
