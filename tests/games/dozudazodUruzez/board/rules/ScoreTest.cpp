/*
 * Pins the numbers that score() gives for found letters and time, and checks that BestValues keeps
 * its records in the device's store under a key for the kind of puzzle.
 */
#include "games/dozudazodUruzez/board/rules/Score.h"

#include "games/dozudazodUruzez/board/rules/BestValues.h"
#include "support/device/TemporaryDevice.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace dozu {
namespace {

TEST(Score, RewardsFoundLettersAndSpeed)
{
    EXPECT_EQ(score({.found = 100, .counted = 100}, 600), 1446931);
    EXPECT_EQ(score({.found = 90, .counted = 100}, 600), 1118925);
    EXPECT_EQ(score({.found = 100, .counted = 100}, 1200), 1142314);
    // Nothing counted gives 0 and not an undefined share.
    EXPECT_EQ(score({.found = 0, .counted = 0}, 600), 0);
}

TEST(BestValues, KeepEachMinimumPerKindOfPuzzle)
{
    const TemporaryDevice device;
    EXPECT_FALSE(BestValues(15, 15, "EN", 3).best());

    BestValues(15, 15, "EN", 3).record({.seconds = 300, .mistakes = 4, .hints = 1});
    BestValues(15, 15, "EN", 3).record({.seconds = 400, .mistakes = 2, .hints = 5});

    // Each minimum stands alone: 300 seconds come from the first game, 2 mistakes from the second.
    // Key and order of the array are the stored form, so changing either makes saved records
    // unreadable.
    EXPECT_EQ(KeyValueStore("v115x15EN3").value("state").toArray(), QJsonArray({300, 2, 1}));
    EXPECT_EQ(BestValues(15, 15, "EN", 3).best(), (GameValues{.seconds = 300, .mistakes = 2, .hints = 1}));
    EXPECT_FALSE(BestValues(15, 15, "EN", 4).best());
}

} // namespace
} // namespace dozu
