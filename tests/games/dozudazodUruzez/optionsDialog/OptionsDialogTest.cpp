/*
 * Checks the settings record against its row in the database and the lists the dialog builds.
 * Setters write their own column at once, and persistOptions() writes the record as a whole. A
 * restart() then reads the row again, which shows whether a value really reached the file.
 */
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"

#include "support/stores/StoreDriver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class Settings : public testing::Test, protected StoreDriver {
protected:
    // Asked for at each use and not kept by the tests, so that they see the current record after a
    // restart.
    static AOptionsObject& options() { return OptionsDialog::theOptionsObject(); }
};

TEST_F(Settings, TheFirstStartStoresTheDefaultsAndAsksForANameUntilThereIsOne)
{
    EXPECT_EQ(column("SELECT optionsId || ' ' || soundVolume || ' ' || qwertz || ' ' || hex(clues) || ' ' || appRated "
                     "FROM options"),
              QStringList{"1 0.5 0 09050104010401 1678881600000"});
    // The restart happens an hour later, so an appRated still equal to the start time shows that
    // the stored defaults were read and not created anew.
    clock.advance(hour);
    restart();
    EXPECT_TRUE(app.calls.contains("showUserDialog"));
    EXPECT_EQ(options().appRated(), startTime);

    options().setUserName("Grace");
    restart();
    EXPECT_FALSE(app.calls.contains("showUserDialog"));
}

TEST_F(Settings, EveryChangeReachesItsColumn)
{
    options().setSoundVolume(0);
    options().setLandscape(false);
    options().setMinimumRating(2.3);
    options().setDownloadUnrated(false);
    options().setMinimumCompletionLevel(0.4);
    options().setDifficulties({0, 1, 1, 1, 1, 1, 1, 0});
    options().setTypes({1, 0, 1});
    options().setClues({0, 1});
    options().setSolving({1, 0});
    options().setSquareStyle(1);
    options().setQWERTZ(true);
    options().setUserID("named");
    // The apostrophe would end an SQL string that was put together without quoting or binding.
    options().setUserName("O'Neil");
    options().setUserIDTemp("007");
    options().setFullName("Ada O'Neil");
    options().setPhone("+49 30");
    options().setEmail("ada@example.org");
    options().setPostalAddress("1 Grid Lane");
    options().setAppRated(AOptionsObject::ratingAnswered);

    // Taken before the full write: both ways of storing must leave the same row. After the
    // restart, reading the row and writing it back must not alter it either.
    const auto changedByColumn = query("SELECT * FROM options").rows;
    stores().optionsDialog().persistOptions();
    EXPECT_EQ(query("SELECT * FROM options").rows, changedByColumn);

    restart();
    // Sound counts as off because the volume is 0, and solving at {1, 0} gives skipFilled without
    // autoJump.
    EXPECT_FALSE(OptionsDialog::soundOn());
    EXPECT_TRUE(OptionsDialog::skipFilled());
    EXPECT_FALSE(OptionsDialog::autoJump());
    stores().optionsDialog().persistOptions();
    EXPECT_EQ(query("SELECT * FROM options").rows, changedByColumn);
}

TEST_F(Settings, RestoringTheDefaultsKeepsTheIdentity)
{
    options().setUserName("Grace");
    options().setPhone("+1 555");
    options().setTypes({0, 0, 0});
    options().defaultValues();
    // Stores the restored values before the restart reads them back; name and phone have to
    // survive both steps.
    stores().optionsDialog().persistOptions();
    restart();
    EXPECT_EQ(options().types(), (Switches{1, 1, 1}));
    EXPECT_EQ(options().userName() + options().phone(), "Grace+1 555");
}

TEST_F(Settings, ADamagedValueFallsBackToItsDefaultAndStaysInTheFile)
{
    // Spoils three columns and sets a sound name beside them, to show that one unreadable value
    // does not cost the others.
    query("UPDATE options SET solving = x'0903010400', types = x'FF', minimumRating = 'high', userName = 'Grace'");
    const auto damaged = query("SELECT * FROM options").rows;
    restart();

    EXPECT_EQ(options().solving(), (Switches{1, 1}));
    EXPECT_EQ(options().minimumRating(), 1);
    EXPECT_EQ(options().userName(), "Grace");
    EXPECT_TRUE(app.calls.contains("updateContent 1"));
    // Loading uses defaults in memory only, so the row still holds the damaged values.
    EXPECT_EQ(query("SELECT * FROM options").rows, damaged);
}

TEST_F(Settings, ListsItsLinesAndTheHelpAtFixedRows)
{
    OptionsDialog& dialog = stores().optionsDialog();
    EXPECT_EQ(dialog.rowsActList(), 0);
    // Called twice because building the list again must replace the lines, not append them.
    dialog.resortProfile();
    dialog.resortProfile();

    EXPECT_EQ(
        describeRows([&](int no) { return dialog.getListItem(no); }).join(' '),
        "[Basic Settings] options options [Puzzle Downloads] options options options options options "
        "[Inside the Game] options options options options [Facebook] options [Feedback] notice 8890 notice 8889");
    // Rows count from 0 and headings take a row: row 0 is "[Basic Settings]" and has no item,
    // while row 2 refers to the one shared settings record.
    EXPECT_EQ(dialog.getListItem(2).as<AOptionsObject>().get(), &options());
    EXPECT_FALSE(dialog.getListItem(0));
    EXPECT_EQ(describeRows([&](int no) { return dialog.getHelpItem(no); }).join(' '),
              "[Introduction] detail 1 [Main Screen] detail 2 [Within the Game] detail 3 "
              "[Feedback] notice 8890 notice 8889");
}

} // namespace
} // namespace dozu
