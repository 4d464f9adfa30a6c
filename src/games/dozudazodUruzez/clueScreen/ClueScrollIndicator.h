#pragma once

#include "common/ui/scrollbars/ScrollIndicator.h"

namespace dozu {

/// The thin bar at the right edge of the clue overview.
class ClueScrollIndicator : public ScrollIndicator {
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
};

} // namespace dozu
