/*
 * Puts buttons on a bare stage one after the other and counts their "interaction" events, to pin
 * down when and whether each kind reports a tap.
 */
#include "games/dozudazodUruzez/listScreen/buttons/ABasicButtonWithPres.h"
#include "games/dozudazodUruzez/listScreen/buttons/BottomBarButtons.h"
#include "games/dozudazodUruzez/listScreen/buttons/TagButton.h"
#include "support/app/AppDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

TEST(ListButtons, EachKindReportsTapsInItsOwnWay)
{
    AppDriver app;
    int taps = 0;
    Subscription counting;
    // Replacing the subscription ends the counting for the button before, so taps always belong to
    // the newest one.
    const auto show = [&](ListButton& button) {
        taps = 0;
        counting = button.listen("interaction", [&] { ++taps; });
        app.stage().addChild(button.gpuSprite());
        return app.centreOf(*button.gpuSprite());
    };

    // This kind reports only after a delay, in which further taps are swallowed.
    HelpButton dimming;
    QPointF centre = show(dimming);
    app.tap(centre);
    app.tap(centre);
    EXPECT_EQ(taps, 0);
    app.advance(100);
    EXPECT_EQ(taps, 1) << "two quick taps count as one";

    SortingButton sorting;
    centre = show(sorting);
    sorting.setStatus(true);
    // The last child is the look of the "on" state. It returns after the preview because nobody
    // answers the tap with setStatus.
    const DisplayObject& onLook = *sorting.gpuSprite()->children().back();
    app.tap(centre);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(onLook.alpha(), 0) << "a press previews the other state";
    app.advance(100);
    EXPECT_EQ(onLook.alpha(), 1);

    ABasicButtonWithPres passive("tagInactive", "tagActive", false);
    app.tap(show(passive));
    EXPECT_EQ(taps, 0);

    TagButton tag("Label");
    SquareButton2 login("Label");
    // The status is read inside the event: the tag has already switched itself on, the login
    // button has not.
    std::vector<bool> seenStates;
    for (TagButton* button : std::initializer_list<TagButton*>{&tag, &login}) {
        const Subscription seeing = button->listen("interaction", [&] { seenStates.push_back(button->status()); });
        app.tap(show(*button));
    }
    EXPECT_THAT(seenStates, testing::ElementsAre(true, false));
}

} // namespace
} // namespace dozu
