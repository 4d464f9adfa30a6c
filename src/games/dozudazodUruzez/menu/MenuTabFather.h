#pragma once

#include "platform/gestures/TransformGesture.h"

namespace dozu {

/// A side tab as the clue lists in it see it: they hand it their drags, which may slide the tab.
class MenuTabFather {
public:
    virtual ~MenuTabFather() = default;

    /// One step of a drag, in stage pixels.
    virtual void onTransformBasic(QPointF stageOffset) = 0;
    virtual void endGestBasic(TransformGesture::Outcome outcome) = 0;
};

} // namespace dozu
