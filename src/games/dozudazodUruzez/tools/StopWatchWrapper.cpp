/*
 * Adds one to the seconds on each tick of a repeating timer; a call to continue while it runs
 * changes nothing.
 */
#include "games/dozudazodUruzez/tools/StopWatchWrapper.h"

namespace dozu {

void StopWatchWrapper::startTimer(double countDown)
{
    stopTimer();
    m_seconds = countDown;
    m_wasStarted = true;
    continueTimer();
}

void StopWatchWrapper::continueTimer()
{
    constexpr double second = 1000;
    if (m_wasStarted && !m_timer.isRunning())
        m_timer.startRepeating(second, [this] { ++m_seconds; });
}

} // namespace dozu
