#include "platform/host/DesktopHost.h"

#include "platform/device/DesktopClipboard.h"
#include "platform/device/DesktopSocial.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Lifetime.h"
#include "platform/gpu/StageSurface.h"
#include "platform/host/DeviceWindow.h"
#include "platform/host/FatalError.h"
#include "platform/host/LaunchedFiles.h"
#include "platform/host/SingleInstance.h"
#include "platform/host/SuddenExit.h"
#include "platform/host/TerminationSignals.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/Painting.h"
#include "platform/sql/SqlConnection.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cstdlib>
#include <iostream>

namespace dozu {
namespace {

constexpr int usageError = 2;
constexpr int iconSide = 256;
/// How long the exit waits for work that is still out. The database finishes its queue whatever this says.
constexpr std::chrono::seconds exitPatience{2};

/// Qt explains at length, and aborts, when a display or OpenGL is missing. This makes one line of it.
template <typename Make>
auto makeOrExit(const QString& complaint, Make make)
{
    static std::string line;
    line = complaint.toStdString();
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtFatalMsg) {
            std::cerr << line << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    });
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    return make();
}

QString defaultDataFolder(const HostedApp& app)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + app.program;
}

QString systemLanguage()
{
    const QString language = QLocale::system().uiLanguages().value(0, "C");
    return language == "C" ? "en" : language;
}

QIcon iconOf(const QString& picture)
{
    if (!Clip::exists(picture))
        return {};
    const auto clip = std::make_shared<Clip>(picture);
    const double scale = iconSide / std::max(clip->width(), clip->height());
    QImage bitmap = transparentBitmap((clip->bounds().size() * scale).toSize());
    drawInto(bitmap, *clip, QTransform::fromScale(scale, scale));
    return QPixmap::fromImage(bitmap);
}

/// Ends the process at once when work that the exit drops still runs: `exit` would destroy class-wide objects that
/// it may be using.
int endOfProcess(int status)
{
    if (EventLoop::isDroppedWorkUnderWay()) {
        std::cout.flush();
        std::cerr.flush();
        std::_Exit(status);
    }
    return status;
}

/// Unlike `QCoreApplication::exit`, this also works before the event loop runs.
void leaveEventLoop()
{
    EventLoop::handOver([] { QCoreApplication::exit(); });
}

/// Throws `std::runtime_error` when the app reports a fatal error.
void playDevice(const HostedApp& app, const LaunchOptions& options, const AppFactory& makeApp, SingleInstance& instance)
{
    const auto stage = std::make_shared<Stage>(options.screen);
    takeFilesOfThisLaunch(*stage, instance, options.fileAddresses);
    const auto surface =
        makeOrExit(app.program + ": OpenGL is not available.", [&] { return std::make_unique<StageSurface>(*stage); });
    DeviceWindow window(*stage, *surface);
    window.setTitle(app.title);
    window.setIcon(iconOf(app.iconPicture));

    std::optional<QString> fatalError;
    Subscriptions subscriptions;
    subscriptions += window.closeRequested.listen([&] {
        // A launch from now on finds no window to raise.
        instance.stopAnswering();
        leaveEventLoop();
    });
    subscriptions += onFatalError([&](const QString& reason) {
        fatalError = fatalError.value_or(reason);
        leaveEventLoop();
    });
    subscriptions += openFilesOfLaterLaunches(instance, window);

    std::shared_ptr<void> running;
    const auto shutDown = qScopeGuard([&] {
        running.reset();
        stage->removeChildren();
        shutDownClassWideState();
    });
    running = makeApp(*stage, options);
    window.show();
    const SuddenExit displayLoss([&] {
        // What a close saves, straight to the disk.
        instance.stopAnswering();
        window.shutDownWithoutDisplay();
        SqlConnection::finishEveryQueue();
        KeyValueStore::finishWriting();
        // As Qt's own exit on that road.
        endOfProcess(EXIT_FAILURE);
    });
    QCoreApplication::exec();

    instance.stopAnswering();
    window.shutDown();
    EventLoop::settleForExit(exitPatience);
    if (fatalError)
        throw std::runtime_error(fatalError->toStdString());
}

void run(char** argv, const HostedApp& app, const LaunchOptions& options, const AppFactory& makeApp)
{
    // Qt is given none of the options, so that it takes none for its own.
    int argumentsForQt = 1;
    const auto application = makeOrExit(app.program + ": There is no display to open a window on.",
                                        [&] { return std::make_unique<QGuiApplication>(argumentsForQt, argv); });
    QGuiApplication::setApplicationName(app.program);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const TerminationSignals termination(leaveEventLoop);

    const QString dataFolder = options.dataFolder.value_or(defaultDataFolder(app));
    SingleInstance instance(dataFolder);
    if (!instance.claimOrHandOver(options.fileAddresses, &termination))
        return;
    const Device device(
        {dataFolder, systemLanguage(), std::make_unique<DesktopSocial>(), std::make_unique<DesktopClipboard>()});
    playDevice(app, options, makeApp, instance);
}

} // namespace

int runDesktopHost(int argc, char** argv, const HostedApp& app, const AppFactory& makeApp)
{
    const std::string program = app.program.toStdString();
    LaunchOptions options;
    try {
        options = LaunchOptions::parse(QStringList(argv, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << program << ": " << error.what() << " See --help.\n";
        return usageError;
    }

    try {
        if (options.action == LaunchOptions::Action::ShowHelp)
            std::cout << LaunchOptions::help(app.program).toStdString() << '\n';
        else if (options.action == LaunchOptions::Action::ShowVersion)
            std::cout << program << ' ' << app.version.toStdString() << '\n';
        else
            run(argv, app, options, makeApp);
        return endOfProcess(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return endOfProcess(EXIT_FAILURE);
    }
}

} // namespace dozu
