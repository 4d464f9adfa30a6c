#pragma once

#include "platform/display/Quad.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"

namespace dozu {

/// The thin bar at the right edge of the clue overview. It shows while the list moves, shrinks when the list is
/// pulled beyond an end, and fades once it has come to rest.
class ClueScrollIndicator : public Quad {
public:
    struct Reading {
        double trackTop = 0;
        /// Where the list stands on the screen.
        double contentY = 0;
        double contentHeight = 0;
        bool isDragged = false;
    };

    ClueScrollIndicator();

    /// To be called in every frame.
    void follow(const Reading& reading);

private:
    void place(const Reading& reading);
    void show();
    void fadeOutSoon();

    Timer m_hideTimer;
    Tween m_fade;
};

} // namespace dozu
