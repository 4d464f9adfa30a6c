#pragma once

#include "platform/host/LaunchOptions.h"

#include <functional>
#include <memory>

namespace dozu {

struct HostedApp {
    QString program; ///< Names the command and the default data folder.
    QString title;   ///< Shown on the window.
    QString version;
    QString iconPicture; ///< The window's icon, as `Clip` names pictures; may be empty.
};

/// Makes the app once the device, the stage and the GPU context exist. The host lets go of it at exit.
using AppFactory = std::function<std::shared_ptr<void>(Stage&, const LaunchOptions&)>;

/// Plays the device in a window until that is closed, and gives the program's exit code.
int runDesktopHost(int argc, char** argv, const HostedApp& app, const AppFactory& makeApp);

} // namespace dozu
