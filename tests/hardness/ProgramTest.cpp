#include "hardness/ChildProgram.h"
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

void expectRefusal(const QStringList& arguments, const char* reason, const QStringList& unsetVariables = {})
{
    ChildProgram app(program, arguments, unsetVariables);
    EXPECT_THAT(app.waitForExit(), testing::Optional(testing::Ne(0)));
    const QByteArrayList lines = app.readAllStandardError().trimmed().split('\n');
    EXPECT_THAT(lines.last().toStdString(), testing::HasSubstr(reason));
}

TEST(Program, KeepsAnOpenedFileAcrossSignalsAndRestarts)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("Bäuerin 100%.puz");
    const QString data = folder.filePath("data");
    QFile puzzle(file);
    ASSERT_TRUE(puzzle.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    puzzle.write(sample::PuzFile().bytes());

    runUntilItAsks("translate", {"--data-dir", data, file}, SIGTERM);
    runUntilItAsks("getVeruzizidProviders", {"--data-dir", data, "--device", "tablet"}, SIGINT);

    AppDriver app({.dataFolder = data});
    app.choose("sorting");
    app.choose("Imported Puzzles");
    EXPECT_TRUE(app.shows("Farm"));
}

TEST(Program, SaysWhyItCannotRun)
{
    const QTemporaryDir folder;
    QFile database(folder.filePath("myDB.db"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    database.write(QByteArray(4096, 'x'));

    expectRefusal({"--colour"}, "colour");
    expectRefusal({"--data-dir", folder.filePath("myDB.db/below")}, "data folder");
    expectRefusal({"--data-dir", folder.filePath("other")}, "display", {"DISPLAY", "QT_QPA_PLATFORM"});
    expectRefusal({"--data-dir", folder.path()}, "myDB.db");
}

} // namespace
} // namespace dozu
