#pragma once

#include "platform/events/Subscription.h"

#include <QStringList>

namespace dozu {

class DeviceWindow;
class SingleInstance;
class Stage;

// The files that launches of the app hand to it are recorded under the launch that handed them, so that a launch
// whose running app ended before it answered, and which takes over, finds what that app recorded and adds none of it
// again.

/// Hands the stage the files of this launch, before anything else, so that no ending from here on loses them.
void takeFilesOfThisLaunch(Stage& stage, const SingleInstance& instance, const QStringList& fileAddresses);

/// While the subscription lasts, each later launch raises the window and opens its files in it.
[[nodiscard]] Subscription openFilesOfLaterLaunches(SingleInstance& instance, DeviceWindow& window);

} // namespace dozu
