#pragma once

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/Image.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"

namespace dozu {

/// One of the board's two scroll indicators. It shows which part of the grid is in view while the grid moves, shrinks
/// when the grid is pulled past an edge, and fades out when it rests.
class ScrollIndicator : public Image {
public:
    explicit ScrollIndicator(Qt::Orientation axis);

    /// The step of each frame. `lift` raises the horizontal indicator above its usual place.
    void follow(const QRectF& grid, const Borders& area, bool isHeld, double lift = 0);

private:
    void showWhile(bool isActive);

    Qt::Orientation m_axis;
    std::optional<double> m_lastStart;
    bool m_isHiding = true;
    Timer m_hideTimer;
    Tween m_fade;
};

} // namespace dozu
