#include "support/app/RandomUser.h"

#include <gmock/gmock.h>

#include <iostream>

namespace dozu {
namespace {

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
