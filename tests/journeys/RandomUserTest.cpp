#include "support/app/RandomUser.h"

#include <gmock/gmock.h>

#include <iostream>

namespace dozu {
namespace {

constexpr const char* softwareGpuThreads = "LP_NUM_THREADS";

/// `scripts/soak` sets these to run longer and with other seeds.
int setting(const char* name, int standard)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : standard;
}

void letLoose(Screen screen)
{
    constexpr int actionsPerRound = 250;
    constexpr int roundsPerRun = 5;
    const int seed = setting("SOAK_SEED", 1);
    const int rounds = setting("SOAK_ACTIONS", 1500) / actionsPerRound;

    // A finding, a crash or a time-out leaves a log; this line names the seed that brings it back.
    std::cerr << "The random user acts with seed " << seed << '\n';
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // The software GPU draws on the UI thread rather than on threads of its own, which a loaded machine keeps waiting
    // as no device's GPU would, and which the UI thread then waits for. Read as the app makes its first context, and
    // so for each test of the suite, which runs in a process of its own.
    if (!qEnvironmentVariableIsSet(softwareGpuThreads))
        qputenv(softwareGpuThreads, "0");
    AppDriver app(
        {.screen = screen, .languageCode = std::array{"de", "en", "es", "it"}.at(seed % 4), .backendPuzzles = 40});
    RandomUser user(app, seed);
    for (int round = 1; round <= rounds; ++round) {
        for (int action = 0; action < actionsPerRound; ++action)
            user.act();
        if (!user.findWayHome()) {
            const QString picture = QString("stuck-%1.png").arg(seed);
            app.screenshot().save(picture);
            FAIL() << "The screen in " << picture.toStdString() << " cannot be left, in round " << round;
        }
        if (round % roundsPerRun == 0)
            app.restart();
    }
}

TEST(RandomUser, CannotBreakThePhone)
{
    letLoose(phoneScreen);
}

TEST(RandomUser, CannotBreakTheTablet)
{
    letLoose(tabletScreen);
}

} // namespace
} // namespace dozu
