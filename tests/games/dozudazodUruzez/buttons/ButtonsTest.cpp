/*
 * Checks which events the two kinds of button send for taps, holds and drags, and that their
 * active state changes with the right ones. Shown puts a button into the running game and collects
 * its events, and the AppDriver touches it at its centre.
 */
#include "games/dozudazodUruzez/buttons/ButtonBasicClue.h"
#include "games/dozudazodUruzez/buttons/ButtonBasicStat.h"
#include "support/app/AppDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

template <typename Button>
struct Shown {
    Shown(AppDriver& app, const QString& label, const QString& label2 = {})
        : button(label, label2)
    {
        button.gpuSprite()->setPosition(200, 400);
        app.controller().game().addChild(button.gpuSprite());
        // The callbacks keep a pointer to this object, so a Shown must stay where it was built.
        // The subscriptions are declared last and so end before the list they write to.
        for (const char* name : {"interaction", "sonder"})
            subscriptions += button.listen(name, [this, name] { events << name; });
    }

    QPointF centre() const { return DeviceDriver::centreOf(*button.gpuSprite()); }
    // Empties the list, so that each check sees just what happened since the one before.
    QStringList takeEvents() { return std::exchange(events, {}); }

    Button button;
    QStringList events;
    Subscriptions subscriptions;
};

TEST(Buttons, TellTapsFromHoldsAndKeepTheirState)
{
    AppDriver app;
    Shown<ButtonBasicStat> pencil(app, "pencil");
    app.tap(pencil.centre());
    EXPECT_EQ(pencil.takeEvents(), QStringList{"interaction"});
    EXPECT_TRUE(pencil.button.active());

    for (const double duration : {2000, 3500}) {
        app.advance(100);
        app.hold(pencil.centre(), duration);
        EXPECT_EQ(pencil.takeEvents(), QStringList{"sonder"}) << duration;
        // Still on from the tap: a hold sends "sonder" once, however long it lasts, and doesn't
        // also count as a tap, which would turn the button off.
        EXPECT_TRUE(pencil.button.active());
    }

    app.drag(pencil.centre(), pencil.centre() + QPointF(0, 300));
    app.advance(2000);
    // A change by code is silent, as is a touch that is dragged away from the button.
    pencil.button.setActive(false);
    EXPECT_EQ(pencil.takeEvents(), QStringList());

    Shown<ButtonBasicClue> overview(app, "2clue", "port");
    app.tap(overview.centre());
    app.hold(overview.centre(), 2000);
    // This kind sends no "sonder", and the hold doesn't switch it off again.
    EXPECT_EQ(overview.takeEvents(), QStringList{"interaction"});
    EXPECT_TRUE(overview.button.active());
}

} // namespace
} // namespace dozu
