/*
 * Plays sounds with SDL's output sent to a file, so that a test can tell sound from silence by the
 * bytes in it. The fixture holds the clock that ends a sound and the counter its callback raises.
 * SDL takes its driver and output file from the environment, so the tests set both before they
 * make a Sound.
 */
#include "platform/audio/Sound.h"

#include "platform/device/Files.h"
#include "platform/events/EventLoop.h"
#include "platform/time/Clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace dozu {
namespace {

constexpr const char* applause = ":/sound/applause.mp3";

bool comesToBeHeard(const QString& recording)
{
    // Silent samples are zero bytes, so a single byte other than zero counts as sound.
    return EventLoop::runUntil([&] { return !readFile(recording).replace('\0', "").isEmpty(); });
}

class SoundTest : public testing::Test {
protected:
    // The environment outlives the fixture, so the next test would inherit the driver set here.
    ~SoundTest() override { qputenv("SDL_AUDIODRIVER", m_usualDriver); }

    ManualClock clock{0};
    int finishes = 0;
    std::function<void()> countFinish = [this] { ++finishes; };

private:
    QByteArray m_usualDriver = qgetenv("SDL_AUDIODRIVER");
};

TEST_F(SoundTest, IsHeardAndFinishesOnceAfterARestart)
{
    const QTemporaryDir folder;
    const QString output = folder.filePath("output.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
    Sound sound(applause);
    sound.play(1, countFinish);
    sound.play(1, countFinish);
    EXPECT_TRUE(comesToBeHeard(output));

    clock.advance(100);
    EXPECT_EQ(finishes, 0);
    // Two plays end in one callback, as the restart replaces the first.
    clock.advance(20'000);
    EXPECT_EQ(finishes, 1);

    struct sigaction action {};
    // A null new action changes nothing and merely reads the present one.
    sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

TEST_F(SoundTest, EachPackagedSoundIsHeard)
{
    const QTemporaryDir folder;
    qputenv("SDL_AUDIODRIVER", "disk");
    for (const QString name : {"button", "click", "writing", "applause"}) {
        const QString output = folder.filePath(name);
        qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
        Sound sound(":/sound/" + name + ".mp3");
        sound.play(1, countFinish);
        EXPECT_TRUE(comesToBeHeard(output)) << name.toStdString();
    }
}

TEST_F(SoundTest, FinishesInSilenceWithoutADeviceOrAFile)
{
    for (const auto& [driver, path] : {std::pair("no-such-driver", applause), std::pair("dummy", ":/missing.mp3")}) {
        qputenv("SDL_AUDIODRIVER", driver);
        Sound sound(path);
        sound.play(1, countFinish);
        clock.advance(1);
    }
    EXPECT_EQ(finishes, 2);
}

} // namespace
} // namespace dozu
