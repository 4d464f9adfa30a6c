/*
 * Checks how records track their changes. Setters note the changed fields in updateThis() and
 * announce them as events, while some values are adjusted on the way in or passed on to other
 * parts, such as the sound volume.
 */
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/sound/SoundObject.h"
#include "support/stores/StoreDriver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

TEST(Record, AnnouncesOnlyRealChanges)
{
    const auto puzzle = std::make_shared<APuzzleObject>();
    QStringList events;
    Subscriptions listening;
    for (const QString& name : {RecordEvent::updateThis, RecordEvent::selectChanged})
        listening += puzzle->listen(name, [&events, name] { events << name; });

    // The first round gives all four events: setIsLastPlayer() sends both kinds, setSecondSelect()
    // just the selection and setTime() just the update. Equal values in the second round stay
    // silent.
    for (int round = 0; round < 2; ++round) {
        puzzle->setIsLastPlayer(true);
        puzzle->setSecondSelect(true);
        puzzle->setTime(7);
    }

    EXPECT_EQ(events.join(' '), "selectChanged updateThis selectChanged updateThis");
    EXPECT_EQ(puzzle->updateThis().join(' '), "isLastPlayer _time");
}

TEST(Record, APuzzleWithFewRatingsCountsAsUnrated)
{
    // Four ratings are too few and read as 0, and that correction is itself listed as a change;
    // five are kept. The average is left alone.
    const auto few = sample::puzzle({.avgRating = 12, .noRatings = 4, .myScore = 120});
    EXPECT_EQ(few->noRatings(), 0);
    EXPECT_EQ(few->avgRating(), 12);
    EXPECT_EQ(few->updateThis().join(' '), "myScore noRatings");

    const auto enough = sample::puzzle({.noRatings = 5});
    EXPECT_EQ(enough->noRatings(), 5);
    EXPECT_TRUE(enough->updateThis().isEmpty());
}

TEST(Record, SettingsKnowTheDeviceAndTheLanguage)
{
    {
        // The block ends the absence of a device before the next one is set up.
        const TemporaryDevice noDevice(std::nullopt);
        const ManualClock clock(1700000000000);
        const AOptionsObject options;
        EXPECT_TRUE(options.userID().isNull());
        EXPECT_TRUE(options.userIDTemp().startsWith("1700000000000"));
        // The clock stands still, so the temporary id must hold more than the time to differ
        // between two records.
        EXPECT_NE(options.userIDTemp(), AOptionsObject().userIDTemp());
    }
    const TemporaryDevice device;
    AOptionsObject options;
    EXPECT_EQ(options.userID(), Device::current().id());
    EXPECT_EQ(options.userIDTemp(), Device::current().id());

    for (const char* language : {"DE", "EN"}) {
        ScreenMetrics::lang = language;
        options.defaultValues();
        EXPECT_EQ(options.QWERTZ(), ScreenMetrics::lang == "DE");
    }
    // Setting the clues to their present value still lists them as changed, unlike the puzzle's
    // setters above.
    options.setClues(options.clues());
    options.setSoundVolume(0.25);
    EXPECT_EQ(options.updateThis().join(' '), "clues soundVolume");
    // The sound layer receives half of the stored volume.
    EXPECT_DOUBLE_EQ(SoundObject::volume(), 0.125);
}

} // namespace
} // namespace dozu
