/*
 * Opens the drop-in menu on behalf of a caller, picks one row after another and checks which event
 * reaches that caller and that the menu has gone. The options report "dropin-" with their index
 * from 0, and the separate bottom row reports "dropin-bottom".
 */
#include "games/dozudazodUruzez/dropin/DropinMenu.h"

#include "support/app/AppDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

TEST(DropinMenu, ReportsTheChosenRowAndLeaves)
{
    EventDispatcher caller;
    AppDriver app;
    QStringList events;
    Subscriptions subscriptions;
    for (const char* name : {"dropin-0", "dropin-1", "dropin-2", "dropin-bottom"})
        subscriptions += caller.listen(name, [&events, name] { events << name; });

    const auto show = [&](bool titled) {
        const std::vector<DropinRow> options{{"First"}, {"Second"}, {"Third"}};
        if (titled)
            app.controller().showDropInMenu(caller, {"Never mind"}, options, DropinRow::title("Pick one"));
        else
            app.controller().showDropInMenu(caller, {"Never mind"}, options);
        app.advance(600);
    };

    for (const bool titled : {false, true}) {
        for (const char* row : {"First", "Second", "Third", "Never mind"}) {
            show(titled);
            app.choose(row);
            EXPECT_EQ(app.find<DropinMenu>(), nullptr);
        }
        // std::exchange empties the list, so the titled round starts afresh and must give the same
        // indices: the title does not count as row 0.
        EXPECT_THAT(std::exchange(events, {}),
                    testing::ElementsAre("dropin-0", "dropin-1", "dropin-2", "dropin-bottom"));
    }

    // The title is no choice. It leaves the menu open, and the tap beside the rows then closes it
    // without an event.
    show(true);
    app.choose("Pick one");
    EXPECT_NE(app.find<DropinMenu>(), nullptr);
    app.tap(AppDriver::at(300, 200));
    app.advance(600);
    EXPECT_EQ(app.find<DropinMenu>(), nullptr);
    EXPECT_EQ(events, QStringList());
}

} // namespace
} // namespace dozu
