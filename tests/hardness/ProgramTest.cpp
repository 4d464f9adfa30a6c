#include "hardness/AppDatabase.h"
#include "platform/events/EventLoop.h"
#include "platform/host/SingleInstance.h"
#include "support/app/AppDriver.h"
#include "support/stores/PuzzleFiles.h"

#include <gmock/gmock.h>
#include <xcb/xcb.h>

#include <csignal>
#include <memory>
#include <span>
#include <string_view>

namespace dozu {
namespace {

constexpr const char* program = "dozudazod-uruzez";

/// Runs the real program until the backend has had a request, and ends it by a signal.
void runUntilItAsks(const QString& endpoint, const QStringList& arguments, int signal)
{
    const dev::DevBackend backend;
    ChildProgram app(program, QStringList{"--backend", backend.url().toString()} + arguments);
    const bool hasAsked = EventLoop::runUntil([&] { return !backend.requests(endpoint).empty(); });
    ASSERT_TRUE(hasAsked) << app.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(app.processId()), signal);
    EXPECT_EQ(app.waitForExit(), 0) << app.readAllStandardError().toStdString();
}

void expectRefusal(const QStringList& arguments, int exitCode, const char* reason,
                   const ChildProgram::Variables& variables = {})
{
    ChildProgram app(program, arguments, variables);
    EXPECT_EQ(app.waitForExit(), exitCode) << reason;
    const QByteArray said = app.readAllStandardError();
    EXPECT_THAT(said.toStdString(), testing::HasSubstr(reason));
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
}

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, std::free};
}

/// Destroys the windows that the process shows, as another program on the desktop may; gives how many there were.
int destroyWindowsOf(qint64 processId)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(xcb_connect(nullptr, nullptr),
                                                                             xcb_disconnect);
    xcb_connection_t* const display = owner.get();
    const std::string_view processIdName = "_NET_WM_PID";
    const auto processIdAtom = owned(xcb_intern_atom_reply(
        display, xcb_intern_atom(display, 0, processIdName.size(), processIdName.data()), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const auto tree = owned(xcb_query_tree_reply(display, xcb_query_tree(display, root), nullptr));
    int destroyed = 0;
    for (const xcb_window_t window :
         std::span(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get()))) {
        const auto process = owned(xcb_get_property_reply(
            display, xcb_get_property(display, 0, window, processIdAtom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        const auto shown =
            owned(xcb_get_window_attributes_reply(display, xcb_get_window_attributes(display, window), nullptr));
        const bool isTheirs = process && xcb_get_property_value_length(process.get()) == sizeof(std::uint32_t) &&
                              *static_cast<const std::uint32_t*>(xcb_get_property_value(process.get())) == processId;
        if (isTheirs && shown && shown->map_state == XCB_MAP_STATE_VIEWABLE) {
            xcb_destroy_window(display, window);
            ++destroyed;
        }
    }
    xcb_flush(display);
    return destroyed;
}

TEST(Program, KeepsAnOpenedFileAcrossSignalsAndRestarts)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("Bäuerin 100%.puz");
    const QString data = folder.filePath("data");
    writeFileAtomically(file, sample::PuzFile().bytes());

    runUntilItAsks("translate", {"--data-dir", data, file}, SIGTERM);
    runUntilItAsks("getVeruzizidProviders", {"--data-dir", data, "--device", "tablet"}, SIGINT);

    AppDriver app({.dataFolder = data});
    app.choose("sorting");
    app.choose("Imported Puzzles");
    EXPECT_TRUE(app.shows("Farm"));
}

TEST(Program, TakesTheFileOfASecondLaunch)
{
    ChildProgram backend("dev-backend", {"--port", "0"});
    backend.setReadChannel(QProcess::StandardError);
    ASSERT_TRUE(backend.waitForReadyRead(ChildProgram::patience));
    const QString url = backend.readLine().trimmed().split(' ').last();
    const QTemporaryDir data;
    const QStringList options{"--backend", url, "--data-dir", data.path()};

    ChildProgram app(program, options);
    ASSERT_TRUE(comesToAnswer(data.path(), "SELECT count(*) > 0 FROM providers", "1"));
    EXPECT_EQ(ChildProgram(program, options + QStringList{sample::fixturePath("farm.jpz")}).waitForExit(), 0);
    EXPECT_TRUE(comesToAnswer(data.path(), "SELECT title FROM puzzles WHERE imported", "Farm"));
    app.terminate();
    EXPECT_EQ(app.waitForExit(), 0) << app.readAllStandardError().toStdString();
}

TEST(Program, SavesTheGameAndEndsWhenAnotherProgramDestroysItsWindow)
{
    constexpr double puzzleId = 101;
    constexpr std::chrono::seconds timeToOpenTheGame{5};
    const QTemporaryDir data;
    {
        AppDriver app({.dataFolder = data.path()});
        app.play(app.download(puzzleId));
        app.quit();
    }
    const QString lastPlayed = QString("SELECT lastPlayDate FROM puzzles WHERE puzzleId = %1").arg(puzzleId);
    const QByteArray playedBefore = askCopyOf(data.path(), lastPlayed);
    ASSERT_GT(playedBefore.toDouble(), 0);
    const dev::DevBackend backend;

    ChildProgram app(program, {"--backend", backend.url().toString(), "--data-dir", data.path()});
    ASSERT_TRUE(EventLoop::runUntil([&] { return !backend.requests("writeplaystat").empty(); }))
        << "The interrupted game does not open again";
    EventLoop::runUntil([] { return false; }, timeToOpenTheGame);
    ASSERT_EQ(destroyWindowsOf(app.processId()), 1);
    EXPECT_EQ(app.waitForExit(), 0) << app.readAllStandardError().toStdString();
    EXPECT_GT(askCopyOf(data.path(), lastPlayed).toDouble(), playedBefore.toDouble()) << "The game was not saved";
}

TEST(Program, StartsWhenTheRunningOneHasNoWindowToRaise)
{
    constexpr std::chrono::seconds timeToHandOver{5};
    const dev::DevBackend backend;
    const QTemporaryDir data;
    auto windowless = std::make_unique<SingleInstance>(data.path());
    ASSERT_TRUE(windowless->claimOrHandOver({}));

    ChildProgram app(program, {"--backend", backend.url().toString(), "--data-dir", data.path()});
    EXPECT_FALSE(EventLoop::runUntil([&] { return app.state() == QProcess::NotRunning; }, timeToHandOver))
        << "It handed its launch over to a process without a window";
    windowless.reset();
    EXPECT_TRUE(EventLoop::runUntil([&] { return !backend.requests("getVeruzizidProviders").empty(); }));
    app.terminate();
    EXPECT_EQ(app.waitForExit(), 0) << app.readAllStandardError().toStdString();
}

TEST(Program, SaysInOneLineWhyItCannotRun)
{
    const QTemporaryDir folder;
    const QString database = folder.filePath("myDB.db");
    const QByteArray rubbish(4096, 'x');
    writeFileAtomically(database, rubbish);
    const QStringList usableFolder{"--data-dir", folder.filePath("other")};

    expectRefusal({"--colour"}, 2, "colour");
    expectRefusal({"--data-dir", database + "/below"}, 1, "data folder");
    expectRefusal(usableFolder, 1, "display", {{"DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}});
    expectRefusal(usableFolder, 1, "OpenGL", {{"QT_XCB_GL_INTEGRATION", "none"}});
    expectRefusal({"--data-dir", folder.path()}, 1, "myDB.db");
    EXPECT_EQ(readFile(database), rubbish);
}

} // namespace
} // namespace dozu
