/*
 * Cuts play times down to whole seconds and splits these into hours, minutes and seconds, with
 * hoursText leaving everything below the hour to minutesText.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/PlayTime.h"

#include "games/dozudazodUruzez/model/Numbers.h"

namespace dozu {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;

int wholeSeconds(double seconds)
{
    return clampedInteger(seconds, 0, std::numeric_limits<int>::max());
}

} // namespace

QString hoursText(double seconds)
{
    const int time = wholeSeconds(seconds);
    // 3725 seconds give 1 hour and a rest of 125, which minutesText turns into "02:05".
    return QString::number(time / hour) + ':' + minutesText(time % hour);
}

QString minutesText(double seconds)
{
    const int time = wholeSeconds(seconds);
    return QString::asprintf("%02d:%02d", time / minute, time % minute);
}

} // namespace dozu
