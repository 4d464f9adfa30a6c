#pragma once

#include "platform/time/Timer.h"
#include "scroller/RowRenderer.h"

namespace dozu {

/// Turns a touch on a list into the press, release and click of the slot under it. The press waits a moment, so that
/// rows do not flash at the start of a drag. A touch that is very short or very long does not click.
class RowPress {
public:
    void touchDown(RowRenderer::Hit hit);
    /// The content coasts on under the finger.
    void contentMoved(double distance) { m_travel += distance; }
    void tapped();
    /// The touch has turned out to be no tap. A click that an earlier tap has earned still comes.
    void failed();
    void cancel();

    bool isPressed() const { return m_isPressed; }

private:
    void pressIfStill();
    void press();
    void click();

    std::optional<RowRenderer::Hit> m_itemOver;
    /// The row that the slot showed at touch-down.
    int m_no = 0;
    double m_touchTime = 0;
    double m_travel = 0;
    bool m_isPressed = false;
    Timer m_pressTimer;
    Timer m_clickTimer;
    Timer m_cancelTimer;
};

} // namespace dozu
