#pragma once

#include "platform/gestures/Touch.h"

#include <memory>

namespace dozu {

/// What the touch router needs of a recogniser. Whoever calls one holds it, since its handlers may destroy its owner.
class GestureRecognizer {
public:
    enum class Kind { Tap, Transform };

    virtual ~GestureRecognizer() = default;

    virtual Kind kind() const = 0;
    /// `slop` is how far a finger may stray, in stage pixels, before it counts as moving.
    virtual void follow(const Touch& touch, double slop) = 0;
    /// Ends what is under way as a failure.
    virtual void cancel() = 0;

    virtual bool isDragging() const { return false; }
    /// A step of a pinch without fingers; false when the recogniser does not zoom.
    virtual bool zoom(QPointF /*centre*/, double /*factor*/) { return false; }
    virtual void endZoom() {}
};

} // namespace dozu
