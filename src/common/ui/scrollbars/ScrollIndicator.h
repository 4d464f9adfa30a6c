#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"

namespace dozu {

/// A thin bar that shows which part of some content is in view while the content moves. It shrinks when the content is
/// pulled past an end, and fades out when it rests. The owner places it across its axis.
class ScrollIndicator : public Sprite {
public:
    /// `bar` is stretched along `axis` and shows at `opacity`. It is never shorter than `shortest`.
    ScrollIndicator(DisplayObjectPtr bar, Qt::Orientation axis, double opacity, double shortest = 15);

    /// The step of each frame. The three rectangles lie in the parent's space and count only along the axis.
    void follow(const QRectF& content, const QRectF& view, const QRectF& track, bool isHeld);

private:
    void showWhile(bool isActive);

    Qt::Orientation m_axis;
    double m_opacity;
    double m_shortest;
    std::optional<double> m_lastStart;
    bool m_isHiding = true;
    Timer m_hideTimer;
    Tween m_fade;
};

} // namespace dozu
