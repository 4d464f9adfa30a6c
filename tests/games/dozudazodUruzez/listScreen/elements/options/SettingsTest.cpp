/*
 * Checks the options list by dragging sliders and tapping boxes in a running app. The fixture
 * opens the list, its helpers find a control by the title beside it, and the results are read both
 * from the stored options and from the texts on screen. A drag has two stages: the sound follows
 * the knob at once, while the stored option changes on release. Tests therefore look at both
 * SoundObject and options().
 */
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/options/ListElementSlider.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/sound/SoundObject.h"
#include "platform/display/Image.h"
#include "support/app/DetailLists.h"
#include "support/app/ShownTexts.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using testing::ElementsAre;

class Settings : public testing::Test {
protected:
    Settings() { open(); }

    void open() { app.controller().listview()->setStatus(ListScreenMode::Options); }
    static const AOptionsObject& options() { return OptionsDialog::theOptionsObject(); }
    ListElementSlider& slider(const QString& title) { return enclosing<ListElementSlider>(scrollTo(app, title)); }
    QString shownValue(const QString& title) { return shownTexts(slider(title)).last().trimmed(); }

    /// Drags the knob by a way in design units.
    void slide(const QString& title, double way)
    {
        const QPointF knob = AppDriver::centreOf(*slider(title).childByName("knob"));
        // The slop is added in the direction of the drag because the first stretch of a drag is
        // used up before it counts as one. Without it the knob would stop short of the wanted
        // value.
        app.drag(knob, knob + AppDriver::at(way, 0) + QPointF(std::copysign(app.slop(), way), 0));
    }

    void toggle(const QString& label)
    {
        app.tap(scrollTo(app, label));
        app.advance(200);
    }

    AppDriver app;
};

TEST_F(Settings, EveryOneIsWrittenAndSurvivesARestart)
{
    // Read beforehand, since the keyboard setting is checked as a change and not against a fixed
    // default.
    const bool wasQwertz = options().QWERTZ();
    slide("Sound Volume", -280);
    toggle("Allow Landscape");
    // The way is a share of the slider's length: 0.6 of 536 leads to a rating of 3.4, and 0.25 of
    // 516 to a level of 25%.
    slide("Minimum Rating", 0.6 * 536);
    toggle("Download Unrated Puzzles");
    slide("Minimum Completion Level", 0.25 * 516);
    for (const char* label : {"Easy Puzzles", "Very Hard Puzzles", "Regular", "Show Clue Numbers",
                              "Skip Filled Squares", "QWERTY", "Shaded Square Style", "Facebook Login"})
        toggle(label);
    EXPECT_EQ(app.social().requestedPermissions.size(), 1);

    app.restart();
    EXPECT_EQ(options().soundVolume(), 0);
    EXPECT_FALSE(options().landscape());
    EXPECT_EQ(options().minimumRating(), 3.4);
    EXPECT_FALSE(options().downloadUnrated());
    EXPECT_NEAR(options().minimumCompletionLevel(), 0.25, 0.004);
    // Two difficulty boxes were toggled, so two of the eight entries are 0.
    EXPECT_THAT(options().difficulties(), ElementsAre(1, 1, 0, 1, 1, 1, 1, 0));
    EXPECT_THAT(options().types(), ElementsAre(1, 0, 1));
    EXPECT_THAT(options().clues(), ElementsAre(1, 0));
    EXPECT_THAT(options().solving(), ElementsAre(0, 1));
    EXPECT_NE(options().QWERTZ(), wasQwertz);
    EXPECT_EQ(options().squareStyle(), 1);

    // After the restart the list must be opened again before its sliders can be found; they now
    // start from the stored values.
    open();
    EXPECT_EQ(shownValue("Sound Volume"), "0%");
    EXPECT_EQ(shownValue("Minimum Rating"), "3.4");
    EXPECT_EQ(shownValue("Minimum Completion Level"), "25%");
}

TEST_F(Settings, ASliderHoldsTheListAndWritesAtTheEndOfItsDrag)
{
    const DisplayObject& knob = *slider("Sound Volume").childByName("knob");
    const QPointF start = AppDriver::centreOf(knob);
    app.press(start);
    // The sideways step comes first and gives the drag to the slider. The second step also goes
    // 200 upwards, yet the knob keeps its height because the list no longer scrolls.
    for (const QPointF way : {QPointF(100, 0), QPointF(500, -200)}) {
        app.move(start + way);
        app.advanceFrames(3);
    }
    EXPECT_EQ(AppDriver::centreOf(knob).y(), start.y());
    EXPECT_TRUE(app.shows("100%"));
    EXPECT_EQ(SoundObject::volume(), 1);
    // While the finger is down the sound is already at 1, but the stored option still has its old
    // value.
    EXPECT_EQ(options().soundVolume(), 0.5);
    app.release();
    EXPECT_EQ(options().soundVolume(), 1);

    const QPointF end = AppDriver::centreOf(knob);
    // A drag that starts on the knob but runs mainly upwards scrolls the list and leaves the
    // volume alone.
    app.drag(end, end + QPointF(-40, -120));
    EXPECT_LT(AppDriver::centreOf(knob).y(), end.y());
    EXPECT_EQ(options().soundVolume(), 1);
}

TEST_F(Settings, ASlideThatIsCancelledWritesNothingAndShowsTheSettingAgain)
{
    const DisplayObject& knob = *slider("Sound Volume").childByName("knob");
    const QPointF start = AppDriver::centreOf(knob);
    const double volume = SoundObject::volume();
    app.press(start);
    app.move(start + QPointF(500, 0));
    app.advanceFrames(3);
    ASSERT_TRUE(app.shows("100%"));
    // Deactivating the app cancels the drag. The release that follows must not store the 100%
    // shown a moment ago, and the sound, text and knob all go back.
    app.deactivate();
    app.activate();
    app.release();
    EXPECT_EQ(options().soundVolume(), 0.5);
    EXPECT_EQ(SoundObject::volume(), volume);
    EXPECT_EQ(shownValue("Sound Volume"), "50%");
    EXPECT_EQ(AppDriver::centreOf(knob), start);
}

TEST_F(Settings, RestoredDefaultsShowAtOnce)
{
    const auto isTicked = [&](const QString& label) {
        const Sprite& button = *scrollTo(app, label).parent();
        const QRectF tick = AssetsPooler::giveMeTexture("tagActive", "main")->coordinates();
        return std::ranges::any_of(app.findAll<Image>(), [&](const Image* image) {
            // The tick is recognised by its region in the texture, and contains() limits the
            // search to images inside this button.
            return button.contains(image) && image->texture()->coordinates() == tick;
        });
    };
    // Two settings are first moved away from their defaults, as restoring would otherwise change
    // nothing that could be seen.
    slide("Sound Volume", -280);
    toggle("Allow Landscape");
    ASSERT_EQ(shownValue("Sound Volume"), "0%");
    ASSERT_FALSE(isTicked("Allow Landscape"));

    app.choose("Default Values");
    EXPECT_EQ(shownValue("Sound Volume"), "50%");
    EXPECT_GT(SoundObject::volume(), 0);
    EXPECT_TRUE(isTicked("Allow Landscape"));
}

} // namespace
} // namespace dozu
