/*
 * Passes files on with their launch id: to the stage for this launch, through the window for later
 * ones.
 */
#include "platform/host/LaunchedFiles.h"

#include "platform/display/Stage.h"
#include "platform/host/DeviceWindow.h"
#include "platform/host/SingleInstance.h"

namespace dozu {

void takeFilesOfThisLaunch(Stage& stage, const SingleInstance& instance, const QStringList& fileAddresses)
{
    stage.invoke(fileAddresses, instance.launchId());
}

Subscription openFilesOfLaterLaunches(SingleInstance& instance, DeviceWindow& window)
{
    // The lambda holds `window` by reference, so the subscription must end before the window does.
    return instance.launchedAgain.listen([&window](const QStringList& fileAddresses, const QString& launchId) {
        window.comeToFront();
        window.openFiles(fileAddresses, launchId);
    });
}

} // namespace dozu
