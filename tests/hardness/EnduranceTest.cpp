#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "support/app/Footprint.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <mutex>

namespace dozu {
namespace {

/// While it lives no file can be written beyond `room` bytes, and the log is kept.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0)
    {
        s_log.clear();
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit full{.rlim_cur = room, .rlim_max = m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signalHandler);
        qInstallMessageHandler(m_messageHandler);
    }

    static const QString& log() { return s_log; }

private:
    static inline QString s_log;
    static inline std::mutex s_mutex;

    rlimit m_limit{};
    sighandler_t m_signalHandler = std::signal(SIGXFSZ, SIG_IGN);
    QtMessageHandler m_messageHandler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            const std::scoped_lock lock(s_mutex);
            s_log += message + '\n';
        });
};

void write(AppDriver& app, QPoint square, const QString& letter)
{
    app.controller().searchTable()->select(square);
    app.controller().searchTable()->charInput(letter);
}

QString lettersAfterARestart(AppDriver& app)
{
    app.restart();
    app.play(app.controller().puzzleHandler().getExistantPuzzle(9001));
    return app.controller().searchTable()->letters();
}

TEST(Endurance, AFullDiskIsLoggedAndDamagesNothing)
{
    AppDriver app;
    app.play(app.addPuzzle(sample::puzzleFields(9001)));
    write(app, {0, 0}, "C");
    app.deactivate();
    app.activate();
    // The writing fails at once, part of the way through the journal, and in the database itself.
    for (const rlim_t room : {0, 1500, 8192}) {
        {
            const FullDisk disk(room);
            write(app, {1, 0}, "A");
            app.quit();
            EXPECT_THAT(FullDisk::log().toStdString(), testing::ContainsRegex("disk|I/O")) << room;
        }
        EXPECT_EQ(lettersAfterARestart(app), "C        ") << room;
    }

    // Once there is room again, the next save brings the game and its progress up to date.
    {
        const FullDisk disk;
        write(app, {1, 0}, "A");
        app.deactivate();
    }
    app.advanceFrames();
    EXPECT_EQ(lettersAfterARestart(app), "CA       ");
    EXPECT_EQ(app.controller().activePuzzle()->_finishedPercent(), 22);
}

TEST(Endurance, AHundredGamesGrowNeitherMemoryNorTextures)
{
    const Footprint growth = growthOverHundredGames();
    EXPECT_EQ(growth.textures, 0);
    EXPECT_LT(growth.heapKilobytes, 256);
}

} // namespace
} // namespace dozu
