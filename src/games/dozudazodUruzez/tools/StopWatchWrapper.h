#pragma once

#include "platform/time/Timer.h"

namespace dozu {

/// Counts the whole seconds spent on the puzzle in play. It shows nothing.
class StopWatchWrapper {
public:
    /// Counts upward from `countDown` seconds.
    void startTimer(double countDown = 0);
    void stopTimer() { m_timer.stop(); }
    /// Goes on after a stop, less the fraction of a second before it. Does nothing before the first start.
    void continueTimer();
    /// Stops counting and keeps the value.
    void reset() { stopTimer(); }

    double time() const { return m_seconds; }
    double originalTime() const { return m_seconds; }
    void setOriginalTime(double seconds) { m_seconds = seconds; }

private:
    double m_seconds = 0;
    bool m_wasStarted = false;
    Timer m_timer;
};

} // namespace dozu
