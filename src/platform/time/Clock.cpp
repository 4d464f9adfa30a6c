/*
 * Forwards every reading of the time to the one `Scheduler`, and ties its manual time to the life
 * of a `ManualClock`, from constructor to destructor.
 */
#include "platform/time/Clock.h"

#include "platform/time/Scheduler.h"

namespace dozu {

double Clock::now()
{
    return Scheduler::instance().epochMilliseconds();
}

double Clock::ticks()
{
    return Scheduler::instance().ticks();
}

ManualClock::ManualClock(double epochMilliseconds)
{
    Scheduler::instance().beginManualTime(epochMilliseconds);
}

ManualClock::~ManualClock()
{
    Scheduler::instance().endManualTime();
}

void ManualClock::advance(double milliseconds)
{
    Scheduler::instance().advanceManualTime(milliseconds);
}

} // namespace dozu
