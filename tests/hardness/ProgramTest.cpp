#include "games/dozudazodUruzez/FileImports.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "hardness/AppDatabase.h"
#include "platform/device/HandedFiles.h"
#include "platform/events/EventLoop.h"
#include "platform/host/SingleInstance.h"
#include "support/app/AppDriver.h"
#include "support/device/HeldClipboard.h"
#include "support/device/ScriptedSocial.h"
#include "support/stores/PuzzleFiles.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <xcb/xcb.h>

#include <csignal>
#include <iostream>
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

/// Does to each window that the process shows what another program on the desktop may; gives how many there were.
int doToWindowsOf(qint64 processId, void (*action)(xcb_connection_t*, xcb_window_t), const char* displayName = nullptr)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(xcb_connect(displayName, nullptr),
                                                                             xcb_disconnect);
    xcb_connection_t* const display = owner.get();
    if (xcb_connection_has_error(display))
        return 0;
    const std::string_view processIdName = "_NET_WM_PID";
    const auto processIdAtom = owned(xcb_intern_atom_reply(
        display, xcb_intern_atom(display, 0, processIdName.size(), processIdName.data()), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const auto tree = owned(xcb_query_tree_reply(display, xcb_query_tree(display, root), nullptr));
    // A display that is going away answers nothing.
    if (!processIdAtom || !tree)
        return 0;
    int found = 0;
    for (const xcb_window_t window :
         std::span(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get()))) {
        const auto process = owned(xcb_get_property_reply(
            display, xcb_get_property(display, 0, window, processIdAtom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        const auto shown =
            owned(xcb_get_window_attributes_reply(display, xcb_get_window_attributes(display, window), nullptr));
        const bool isTheirs = process && xcb_get_property_value_length(process.get()) == sizeof(std::uint32_t) &&
                              *static_cast<const std::uint32_t*>(xcb_get_property_value(process.get())) == processId;
        if (isTheirs && shown && shown->map_state == XCB_MAP_STATE_VIEWABLE) {
            action(display, window);
            ++found;
        }
    }
    // A reply, unlike a flush, comes after the server has done what was asked: a connection that closes at once may
    // see its last requests dropped.
    std::free(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), nullptr));
    return found;
}

void destroyWindow(xcb_connection_t* display, xcb_window_t window)
{
    xcb_destroy_window(display, window);
}

void killConnection(xcb_connection_t* display, xcb_window_t window)
{
    xcb_kill_client(display, window);
}

/// What a window manager sends when the user closes the window.
void askToClose(xcb_connection_t* display, xcb_window_t window)
{
    const auto atom = [display](std::string_view name) {
        return owned(xcb_intern_atom_reply(display, xcb_intern_atom(display, 0, name.size(), name.data()), nullptr))
            ->atom;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(display, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
}

int destroyWindowsOf(qint64 processId)
{
    return doToWindowsOf(processId, destroyWindow);
}

/// A display server of the test's own, which the test may end.
class OwnDisplay {
public:
    OwnDisplay()
    {
        // Without "-noreset" the server starts over whenever its last client leaves, and refuses a program that comes
        // meanwhile.
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"});
        m_server.waitForReadyRead(ChildProgram::patience);
        m_name = ":" + m_server.readLine().trimmed().toStdString();
    }
    ~OwnDisplay() { end(); }

    const char* name() const { return m_name.c_str(); }

    void end()
    {
        m_server.terminate();
        m_server.waitForFinished(ChildProgram::patience);
    }

private:
    QProcess m_server;
    std::string m_name;
};

/// The data of a game that was interrupted in play, which the next start opens again.
class InterruptedGame {
public:
    static constexpr double puzzleId = 101;

    InterruptedGame()
    {
        AppDriver app({.dataFolder = m_data.path()});
        app.play(app.download(puzzleId));
        app.quit();
        m_before = lastPlay();
        EXPECT_GT(m_before.date, 0);
    }

    /// Starts the real program and plays on in the game that it resumes.
    std::unique_ptr<ChildProgram> resume(const ChildProgram::Variables& variables = {}) const
    {
        auto app = std::make_unique<ChildProgram>(
            program, QStringList{"--backend", m_backend.url().toString(), "--data-dir", m_data.path()}, variables);
        const bool resumes = EventLoop::runUntil([&] { return !m_backend.requests("writeplaystat").empty(); });
        playOn();
        return resumes ? std::move(app) : nullptr;
    }

    static void playOn()
    {
        constexpr std::chrono::seconds timeToPlay{5};
        EventLoop::runUntil([] { return false; }, timeToPlay);
    }

    /// Waits for a save since the last one that the test knows of; false when none comes.
    bool comesToBeSaved()
    {
        const bool saved = EventLoop::runUntil([&] { return lastPlay().date > m_before.date; });
        m_before = lastPlay();
        return saved;
    }

    QString dataFolder() const { return m_data.path(); }

    /// Since the last save that the test knows of.
    void expectSavedAgain() const
    {
        const Play after = lastPlay();
        EXPECT_GT(after.date, m_before.date) << "The game was not saved";
        EXPECT_GT(after.seconds, m_before.seconds) << "The time played was lost";
    }

private:
    struct Play {
        double date;
        double seconds;
    };

    Play lastPlay() const
    {
        const QString query = QString("SELECT lastPlayDate, _time FROM puzzles WHERE puzzleId = %1").arg(puzzleId);
        const QList<QByteArray> values = askCopyOf(m_data.path(), query).split('|');
        return {values.value(0).toDouble(), values.value(1).toDouble()};
    }

    const QTemporaryDir m_data;
    const dev::DevBackend m_backend;
    Play m_before{};
};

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

qsizetype importsIn(AppDriver& app)
{
    qsizetype imports = 0;
    for (const auto& [language, store] : app.controller().stores().puzzleHandlers())
        imports += std::ranges::count_if(store.getAllLoadedPuzzles(), &APuzzleObject::imported);
    return imports;
}

using Happening = std::function<void(OwnDisplay&, ChildProgram&)>;

/// A way to end the app, and the exit code that it gives then.
struct Ending {
    const char* name;
    Happening happen;
    std::optional<int> exitCode;
};

std::vector<Ending> endingsOfTheApp()
{
    const auto signal = [](int number) -> Happening {
        return [number](OwnDisplay&, ChildProgram& app) { ::kill(static_cast<pid_t>(app.processId()), number); };
    };
    const auto toWindow = [](void (*action)(xcb_connection_t*, xcb_window_t)) -> Happening {
        return [action](OwnDisplay& display, ChildProgram& app) {
            EXPECT_EQ(doToWindowsOf(app.processId(), action, display.name()), 1);
        };
    };
    return {
        Ending{"SIGTERM", signal(SIGTERM), 0},
        Ending{"SIGINT", signal(SIGINT), 0},
        Ending{"the user closes the window", toWindow(askToClose), 0},
        Ending{"another program destroys the window", toWindow(destroyWindow), 0},
        // Qt ends the process with 1 on that road.
        Ending{"another program kills the connection to the display", toWindow(killConnection), 1},
        Ending{"SIGKILL", signal(SIGKILL), std::nullopt},
    };
}

/// The next start of the program holds one imported puzzle, also after one more.
void expectOneImportAtTheNextStart(const QString& dataFolder)
{
    AppDriver again({.dataFolder = dataFolder});
    EXPECT_TRUE(again.advanceUntil([&] { return importsIn(again) > 0; }));
    again.restart();
    EXPECT_EQ(importsIn(again), 1);
}

/// As `EventLoop::runUntil`, but asks only every so often, as each question costs the program under test too.
bool comesTrue(const std::function<bool()>& done)
{
    constexpr qint64 interval = 50;
    QElapsedTimer sinceAsked;
    return EventLoop::runUntil([&] {
        if (sinceAsked.isValid() && sinceAsked.elapsed() < interval)
            return false;
        sinceAsked.start();
        return done();
    });
}

/// The tries recorded with each file handed to the program, in the order in which they came.
std::vector<int> triesOfTheHandedFiles(const QString& dataFolder)
{
    const Device device({dataFolder, "en", std::make_unique<ScriptedSocial>(), std::make_unique<HeldClipboard>()});
    std::vector<int> tries;
    for (const HandedFiles::File& file : HandedFiles().all())
        tries.push_back(file.tries);
    return tries;
}

/// The tries recorded with the first file handed to the program, or nothing without one.
std::optional<int> triesOfTheHandedFile(const QString& dataFolder)
{
    const std::vector<int> tries = triesOfTheHandedFiles(dataFolder);
    return tries.empty() ? std::nullopt : std::optional(tries.front());
}

/// The end comes while a large file that a second launch handed over is read; the next start stores it, once.
TEST(Program, FinishesAHandedFileAtTheNextStartWhateverEndsItWhileTheFileIsRead)
{
    // Well under a second with the optimised build; the sanitizers and a loaded machine make it several times slower.
    constexpr std::chrono::milliseconds patience{2000};
    const QTemporaryDir folder;
    const QString file = folder.filePath("large.ipuz");
    ASSERT_TRUE(writeFileAtomically(file, sample::hostileFiles(0.25).front().bytes));

    for (const Ending& ending : endingsOfTheApp()) {
        SCOPED_TRACE(ending.name);
        const QTemporaryDir data;
        const dev::DevBackend backend;
        OwnDisplay display;
        const QStringList options{"--backend", backend.url().toString(), "--data-dir", data.path()};
        const ChildProgram::Variables onDisplay{{"DISPLAY", display.name()}};
        ChildProgram app(program, options, onDisplay);
        ASSERT_TRUE(comesToAnswer(data.path(), "SELECT count(*) > 0 FROM providers", "1"));
        ASSERT_EQ(ChildProgram(program, options + QStringList{file}, onDisplay).waitForExit(), 0);
        QElapsedTimer sinceTheEnd;
        sinceTheEnd.start();
        ending.happen(display, app);
        EXPECT_EQ(app.waitForExit(), ending.exitCode) << app.readAllStandardError().toStdString();
        // Nothing waits for the file, which the next start reads again.
        EXPECT_LT(sinceTheEnd.elapsed(), patience.count());
        std::cout << ending.name << ": ended after " << sinceTheEnd.elapsed() << " ms\n";
        EXPECT_EQ(askCopyOf(data.path(), "SELECT count(*) FROM puzzles WHERE imported"), "0")
            << "The end came after the file was read";
        expectOneImportAtTheNextStart(data.path());
    }
}

/// The app takes files for a few seconds before it can read any: on the command line of its launch, or from a second
/// launch during its intro. Whatever ends it then, the next start stores each of them, once.
TEST(Program, FinishesAFileHandedOverDuringTheIntroAtTheNextStartWhateverEndsIt)
{
    const QString file = sample::fixturePath("farm.jpz");
    OwnDisplay display;
    const ChildProgram::Variables onDisplay{{"DISPLAY", display.name()}};
    for (const bool isHandedByASecondLaunch : {false, true}) {
        for (const Ending& ending : endingsOfTheApp()) {
            SCOPED_TRACE(ending.name);
            SCOPED_TRACE(isHandedByASecondLaunch ? "handed by a second launch" : "on the command line");
            const QTemporaryDir data;
            const dev::DevBackend backend;
            const QStringList options{"--backend", backend.url().toString(), "--data-dir", data.path()};
            ChildProgram app(program, isHandedByASecondLaunch ? options : options + QStringList{file}, onDisplay);
            const auto isShown = [&] {
                return doToWindowsOf(
                           app.processId(), [](xcb_connection_t*, xcb_window_t) {}, display.name()) == 1;
            };
            ASSERT_TRUE(comesTrue(isShown)) << app.readAllStandardError().toStdString();
            if (isHandedByASecondLaunch)
                ASSERT_EQ(ChildProgram(program, options + QStringList{file}, onDisplay).waitForExit(), 0);
            ASSERT_FALSE(QFile::exists(data.filePath("myDB.db"))) << "The intro is over before the end comes";
            ending.happen(display, app);
            EXPECT_EQ(app.waitForExit(), ending.exitCode) << app.readAllStandardError().toStdString();
            expectOneImportAtTheNextStart(data.path());
        }
    }
}

/// A file that crashes the reader, or has the app killed while it is read, would otherwise be read at every start. The
/// file handed over behind it waits for its read, and costs no try meanwhile.
TEST(Program, RefusesAFileThatEndedTheAppWhileItWasReadAtThreeStarts)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("large.ipuz");
    ASSERT_TRUE(writeFileAtomically(file, sample::hostileFiles(0.25).front().bytes));
    const QTemporaryDir data;
    const dev::DevBackend backend;
    const QStringList options{"--backend", backend.url().toString(), "--data-dir", data.path()};

    for (int start = 1; start <= FileImports::mostTries; ++start) {
        SCOPED_TRACE(start);
        ChildProgram app(program, start == 1 ? options + QStringList{file, sample::fixturePath("farm.jpz")} : options);
        ASSERT_TRUE(comesTrue([&] { return triesOfTheHandedFile(data.path()) == start; }));
        ::kill(static_cast<pid_t>(app.processId()), SIGKILL);
        app.waitForExit();
        ASSERT_EQ(askCopyOf(data.path(), "SELECT count(*) FROM puzzles WHERE imported"), "0")
            << "The end came after the file was read";
        EXPECT_EQ(triesOfTheHandedFiles(data.path()), (std::vector{start, 0}));
    }
    ChildProgram app(program, options);
    EXPECT_TRUE(comesTrue([&] { return triesOfTheHandedFiles(data.path()).empty(); })) << "A file is still recorded";
    EXPECT_TRUE(comesToAnswer(data.path(), "SELECT title FROM puzzles WHERE imported", "Farm"));
    app.terminate();
    EXPECT_EQ(app.waitForExit(), 0);
    EXPECT_THAT(app.readAllStandardError().toStdString(),
                testing::HasSubstr("Cannot import \"" + file.toStdString() +
                                   "\" - the app ended while it was read at each of 3 starts"));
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
    const InterruptedGame game;
    const auto app = game.resume();
    ASSERT_TRUE(app) << "The interrupted game does not open again";
    ASSERT_EQ(destroyWindowsOf(app->processId()), 1);
    EXPECT_EQ(app->waitForExit(), 0) << app->readAllStandardError().toStdString();
    game.expectSavedAgain();
}

TEST(Program, SavesTheGameAndResumesItWhenItLosesTheDisplay)
{
    struct Loss {
        const char* name;
        std::function<void(OwnDisplay&, qint64 processId)> happen;
    };
    const std::array losses{
        Loss{"another program kills the connection",
             [](OwnDisplay& display, qint64 processId) {
                 EXPECT_EQ(doToWindowsOf(processId, killConnection, display.name()), 1);
             }},
        Loss{"the display server ends", [](OwnDisplay& display, qint64) { display.end(); }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        InterruptedGame game;
        OwnDisplay display;
        const auto app = game.resume({{"DISPLAY", display.name()}});
        ASSERT_TRUE(app) << "The interrupted game does not open again";
        // The user turns to another window, which saves, and comes back, which lets the game be left.
        const auto focusOn = [](xcb_connection_t* connection, xcb_window_t window) {
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_NONE, window, XCB_CURRENT_TIME);
        };
        const auto focusElsewhere = [](xcb_connection_t* connection, xcb_window_t) {
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
        };
        ASSERT_EQ(doToWindowsOf(app->processId(), focusOn, display.name()), 1);
        EventLoop::runUntil([] { return false; }, std::chrono::milliseconds(500));
        doToWindowsOf(app->processId(), focusElsewhere, display.name());
        ASSERT_TRUE(game.comesToBeSaved()) << "Going to another window does not save";
        doToWindowsOf(app->processId(), focusOn, display.name());
        InterruptedGame::playOn();

        loss.happen(display, app->processId());
        // Qt ends the process with 1 on that road, and says why; a crash while saving would say more.
        EXPECT_EQ(app->waitForExit(), 1);
        const QByteArray said = app->readAllStandardError();
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
        game.expectSavedAgain();

        AppDriver again({.dataFolder = game.dataFolder()});
        again.waitForGame();
        ASSERT_TRUE(again.controller().activePuzzle()) << "The game does not open again";
        EXPECT_EQ(again.controller().activePuzzle()->id(), InterruptedGame::puzzleId);
    }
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

/// A first start on a disk that takes nothing more could keep neither the puzzles nor a file handed to it, and says so
/// rather than show an empty app.
TEST(Program, SaysSoWhenTheDiskRefusesItsFirstStart)
{
    const QTemporaryDir data;
    ChildProgram app(program, {"--data-dir", data.path(), sample::fixturePath("farm.jpz")}, {}, [] {
        // As a full disk does, every write that would make a file longer is refused.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothingMore{0, 0};
        setrlimit(RLIMIT_FSIZE, &nothingMore);
    });
    EXPECT_EQ(app.waitForExit(), 1);
    EXPECT_THAT(app.readAllStandardError().toStdString(),
                testing::HasSubstr("Cannot make the tables of the database " + data.filePath("myDB.db").toStdString()));
}

} // namespace
} // namespace dozu
