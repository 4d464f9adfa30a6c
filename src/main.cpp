/*
 * Hands the desktop host the app's fixed details and a callback that builds the main object for a
 * stage, with the backend address from the launch options or else the built-in one.
 */
#include "BuildSettings.h"
#include "DozudazodUruzezMain.h"
#include "platform/host/DesktopHost.h"

int main(int argc, char** argv)
{
    using namespace dozu;
    const HostedApp app{.program = "dozudazod-uruzez",
                        .title = "Dozudazod Uruzez",
                        .version = settings::version,
                        .iconPicture = "app/icon"};
    return runDesktopHost(argc, argv, app, [](Stage& stage, const LaunchOptions& options) {
        return std::make_shared<DozudazodUruzezMain>(stage, options.backend.value_or(QUrl(settings::backendUrl)));
    });
}
