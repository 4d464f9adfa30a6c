/*
 * Moves a panel by taps, drags and direct calls and checks where its ribbon comes to rest. The
 * panel reaches the ribbon's y through callbacks, and a released drag opens it beyond y 100. Time
 * passes through the driver's advance, where 750 outlasts a slide.
 */
#include "common/ui/SlideOutPanel.h"

#include "platform/display/Quad.h"
#include "support/device/DeviceDriver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

using State = SlideOutPanel::State;

/// A ribbon that is its own panel: closed at y 0, open at y 200, in a space of two pixels to the unit.
class SlideOutPanelTest : public testing::Test {
protected:
    SlideOutPanelTest() { ribbon->parent()->setScale(2); }

    void dragBy(double units)
    {
        const QPointF from = DeviceDriver::centreOf(*ribbon);
        // Two pixels make one unit. The slop is added in the direction of the drag, because the
        // gesture uses it up before the ribbon moves.
        device.drag(from, from + QPointF(0, 2 * units + std::copysign(device.slop(), units)));
    }

    DeviceDriver device;
    DisplayObjectPtr ribbon = device.stage().add<Sprite>()->add<Quad>(100, 100);
    std::vector<State> arrivals;
    // The panel is declared last, since its callbacks use the ribbon and the arrivals, which must
    // outlive it.
    SlideOutPanel panel{*ribbon,
                        {.position = [this] { return ribbon->y(); },
                         .moveTo = [this](double y) { ribbon->setY(y); },
                         .restingPlace = [](State state) { return state == State::Open ? 200.0 : 0.0; },
                         .onDrag = [this](QPointF offset) { ribbon->setY(ribbon->y() + offset.y()); },
                         .opensOnRelease = [this] { return ribbon->y() > 100; },
                         .onSlideEnd = [this](State state) { arrivals.push_back(state); }}};
};

TEST_F(SlideOutPanelTest, ATapTogglesAtOnceAndReversesARunningSlide)
{
    device.tap(*ribbon);
    EXPECT_TRUE(panel.isOpen());
    device.advance(350);
    EXPECT_NEAR(ribbon->y(), 200 - 200.0 / 32, 2);

    device.tap(*ribbon);
    EXPECT_FALSE(panel.isOpen());
    device.advance(420);
    EXPECT_EQ(ribbon->y(), 0);

    panel.open();
    device.advance(100);
    panel.closeAtOnce();
    device.advance(1000);
    EXPECT_EQ(ribbon->y(), 0);
    // A slide that is cut short reports nothing: the first opening gives way to the second tap,
    // and the later one to closeAtOnce, which reports its own arrival.
    EXPECT_EQ(arrivals, std::vector({State::Closed, State::Closed}));
}

TEST_F(SlideOutPanelTest, ThePlaceOfTheReleaseDecides)
{
    // Each drag starts where the one before left the ribbon: -95 from 200 ends at 105, still
    // beyond 100, but -105 ends at 95.
    const std::pair<double, double> dragsAndRestingPlaces[] = {{95, 0}, {105, 200}, {-95, 200}, {-105, 0}};
    for (const auto& [distance, restingPlace] : dragsAndRestingPlaces) {
        dragBy(distance);
        device.advance(750);
        EXPECT_EQ(ribbon->y(), restingPlace) << distance;
    }
}

TEST_F(SlideOutPanelTest, ACancelledDragTakesThePanelBackToWhereItRested)
{
    const std::pair<double, double> dragsAndRestingPlaces[] = {{105, 0}, {-105, 200}};
    for (const auto& [distance, restingPlace] : dragsAndRestingPlaces) {
        if (restingPlace > 0) {
            panel.open();
            device.advance(750);
        }
        const QPointF from = DeviceDriver::centreOf(*ribbon);
        device.press(from);
        device.move(from + QPointF(0, 2 * distance + std::copysign(device.slop(), distance)));
        // Deactivating cancels the gesture before the finger lifts, so the place no longer
        // decides; at 105 a normal release would open the panel.
        device.deactivate();
        device.release();
        device.advance(750);
        EXPECT_EQ(ribbon->y(), restingPlace) << distance;
        EXPECT_EQ(panel.isOpen(), restingPlace > 0) << distance;
    }
}

} // namespace
} // namespace dozu
