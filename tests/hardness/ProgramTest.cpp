#include "hardness/AppDatabase.h"
#include "platform/events/EventLoop.h"
#include "support/app/AppDriver.h"
#include "support/stores/PuzzleFiles.h"

#include <gmock/gmock.h>

#include <csignal>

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
