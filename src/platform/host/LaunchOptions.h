#pragma once

#include "platform/display/Stage.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace dozu {

/// What the command line asks for.
struct LaunchOptions {
    enum class Action { Run, ShowHelp, ShowVersion };

    Action action = Action::Run;
    Screen screen;
    std::optional<QString> dataFolder;
    std::optional<QUrl> backend;
    /// The encoded "file:" address of each file to open.
    QStringList fileAddresses;

    /// `arguments` begins with the program's name. Throws `std::invalid_argument` with a line for the user.
    static LaunchOptions parse(const QStringList& arguments);
    static QString help(const QString& program);
};

} // namespace dozu
