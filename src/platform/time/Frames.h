#pragma once

#include "platform/events/Subscription.h"

#include <functional>

namespace dozu {

/// The frame clock: a fixed 60 steps per second of `Clock` time. A frame runs the tweens, then the steps, then the
/// drawing, and at last destroys what was retired.
class Frames {
public:
    static constexpr int perSecond = 60;

    enum class Phase { Tweens, Steps, Drawing };

    /// Calls `step` in every frame. `DisplayObject::onFrame` does so only while the object is on the stage.
    static Subscription onEvery(std::function<void()> step, Phase phase = Phase::Steps);

    /// Has the next frame run even if nobody listens; otherwise the frame clock then sleeps.
    static void request();
};

} // namespace dozu
