/*
 * Plays touches, drags and wheel turns on an emulated device and checks which tap and transform
 * recognisers answer, and in what order. Recognisers sit on two keys and on the panel that holds
 * them, so one touch can reach several at once. Their handlers write to a shared log, and
 * transform steps are also kept with their numbers. A recogniser works as long as its object
 * lives, so the tests hold them in local variables.
 */
#include "platform/display/Quad.h"
#include "platform/events/Lifetime.h"
#include "platform/gestures/TapGesture.h"
#include "platform/gestures/TransformGesture.h"
#include "support/device/DeviceDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A panel with two keys side by side, on a screen whose slop is 20 pixels.
class GesturesTest : public testing::Test {
protected:
    // The left key covers x from 0 to 400 and the right one from 400 to 800, so onLeft and onRight
    // each hit one key and the panel.
    GesturesTest() { right->setX(400); }

    TapGesture::Handlers logTap(const std::string& name)
    {
        return {.onRecognized = [this, name](QPointF) { log.push_back(name + " tapped"); },
                .onFailed = [this, name] { log.push_back(name + " failed"); }};
    }

    TransformGesture::Handlers logDrag(const std::string& name, bool zooms = false)
    {
        return {.onStep =
                    [this, name](const TransformGesture::Step& step) {
                        if (step.isFirst)
                            log.push_back(name + " began");
                        steps.push_back(step);
                    },
                .onEnd =
                    [this, name](TransformGesture::Outcome outcome) {
                        // Indexed by the outcome's number, so the words must stand in the order of
                        // the enumerators; at() throws if one has no word.
                        constexpr std::array words{" ended", " cancelled", " failed"};
                        log.push_back(name + words.at(static_cast<std::size_t>(outcome)));
                    },
                .zooms = zooms};
    }

    // Empties the log for the next part of a test; steps are not cleared and go on growing.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    static constexpr QPointF onLeft{200, 200};
    static constexpr QPointF onRight{600, 200};

    DeviceDriver device{{.screen = {{1000, 1600}, 252}}};
    SpritePtr panel = device.stage().add<Sprite>();
    std::shared_ptr<Quad> left = panel->add<Quad>(400, 400, 0xFF0000);
    std::shared_ptr<Quad> right = panel->add<Quad>(400, 400, 0x0000FF);
    std::vector<std::string> log;
    std::vector<TransformGesture::Step> steps;
};

TEST_F(GesturesTest, NestedTapsFireDeepestFirstAndBeforeAnyDragEnds)
{
    const TransformGesture drag(*left, logDrag("drag"));
    const TapGesture outer(*panel, logTap("panel"));
    const TapGesture inner(*left, logTap("left"));
    const TapGesture other(*right, logTap("right"));

    // 19 pixels stay within the slop, so both taps count and the drag fails without having begun.
    // The recognisers are created in another order than they report in, which shows that depth and
    // kind decide, not age.
    device.drag(onLeft, onLeft + QPointF(19, 0));

    EXPECT_THAT(log, ElementsAre("left tapped", "panel tapped", "drag failed"));
}

TEST_F(GesturesTest, LeavingTheSlopFailsTheTapAndStartsEveryDragWithoutAJump)
{
    const TapGesture tap(*left, logTap("tap"));
    const TransformGesture inner(*left, logDrag("inner"));
    const TransformGesture outer(*panel, logDrag("outer"));

    device.press(onLeft);
    // The way is 25 pixels long, as 15² + 20² = 25². The slop takes 20 of them, and the 5 that are
    // left give the first offset, (3, 4). The next step counts from here: (600, 200) - (215, 220)
    // = (385, -20). Inner and outer each log both steps, so steps[2] is the second one of inner.
    device.move(onLeft + QPointF(15, 20));
    device.move(onRight);
    device.release();

    EXPECT_THAT(log, ElementsAre("tap failed", "inner began", "outer began", "inner ended", "outer ended"));
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].offset, QPointF(3, 4));
    EXPECT_EQ(steps[2].offset, QPointF(385, -20));
    EXPECT_EQ(steps[2].location, onRight);
}

TEST_F(GesturesTest, ATapFailsAsSoonAsItsTimeIsUp)
{
    const TapGesture usual(*left, logTap("usual"));
    const TapGesture patient(*panel, logTap("patient"), 99999);

    device.press(onLeft);
    // The usual limit lies between 1490 and 1510 milliseconds, and the tap fails by the clock
    // alone, with the finger still down. The other recogniser has a limit of its own and still
    // taps on release.
    device.advance(1490);
    EXPECT_THAT(log, IsEmpty());
    device.advance(20);
    EXPECT_THAT(takeLog(), ElementsAre("usual failed"));
    device.release();
    EXPECT_THAT(log, ElementsAre("patient tapped"));
}

TEST_F(GesturesTest, TwoThumbsTapIndependentlyUntilOneOfThemDrags)
{
    const TapGesture leftTap(*left, logTap("left"));
    const TapGesture rightTap(*right, logTap("right"));
    const TapGesture shared(*panel, logTap("shared"));
    const TransformGesture drag(*panel, logDrag("drag"));

    device.press(onLeft, 0);
    device.press(onRight, 1);
    device.release(0);
    device.release(1);
    // The second finger fails the shared tap at once, since both fingers are on the panel, while
    // each key sees just one. The drag gives up only when the last finger has left.
    EXPECT_THAT(takeLog(), ElementsAre("shared failed", "left tapped", "right tapped", "drag failed"));

    device.press(onLeft, 0);
    device.press(onRight, 1);
    // The finger on the left key never moves, yet its tap fails too once the panel's drag has
    // begun.
    device.move(onRight + QPointF(0, 100), 1);
    device.release(1);
    device.release(0);
    EXPECT_THAT(log, ElementsAre("shared failed", "right failed", "drag began", "left failed", "drag ended"));
}

TEST_F(GesturesTest, APinchScalesAboutItsCentreAndGoesOnWithOneFinger)
{
    const TransformGesture pinch(*panel, logDrag("pinch"));

    device.press({300, 200}, 0);
    device.press({500, 200}, 1);
    // The fingers start 200 apart, and the slop is added to that: 330 / (200 + 20) = 1.5, so the
    // scale does not jump. Each later step compares with the one before: 495 / 330 = 1.5.
    device.move({630, 200}, 1);
    device.move({135, 200}, 0);
    device.release(1);
    // The finger that stays needs no new slop: its 10 pixels count in full. Lifting the other one
    // makes no step, which is why there are three.
    device.move({135, 210}, 0);

    ASSERT_EQ(steps.size(), 3u);
    EXPECT_DOUBLE_EQ(steps[0].scale, 330.0 / 220);
    EXPECT_DOUBLE_EQ(steps[1].scale, 1.5);
    EXPECT_EQ(steps[1].location, QPointF(382.5, 200));
    EXPECT_EQ(steps[2].offset, QPointF(0, 10));
    EXPECT_EQ(steps[2].scale, 1);
}

TEST_F(GesturesTest, TheWheelPinchesOnlyWhatZoomsAndIsNotCovered)
{
    const TapGesture tap(*left, logTap("tap"));
    const TransformGesture keys(*left, logDrag("keys"));
    const TransformGesture board(*panel, logDrag("board", true));

    // One turn of the wheel is a whole gesture that begins and ends at once. The keys' recogniser
    // lies deeper but does not zoom, so it is passed over without a word.
    device.wheel(onLeft, 1.25);
    EXPECT_THAT(takeLog(), ElementsAre("board began", "board ended"));
    EXPECT_EQ(steps.at(0).scale, 1.25);
    EXPECT_EQ(steps.at(0).location, onLeft);

    device.stage().add<Quad>(1000, 1600, 0x000000);
    device.wheel(onLeft, 1.25);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(GesturesTest, DeactivationAndDisablingCancelWhatIsUnderWay)
{
    TapGesture tap(*left, logTap("tap"));
    const TransformGesture drag(*panel, logDrag("drag"));

    device.press(onLeft);
    device.deactivate();
    // Both recognisers have already ended at the deactivation, so this release adds nothing to the
    // log.
    device.release();
    EXPECT_THAT(takeLog(), ElementsAre("tap failed", "drag cancelled"));

    device.press(onLeft);
    // Disabling fails the tap under way, and the tap made while it is disabled leaves only the
    // drag's failure in the log.
    tap.setEnabled(false);
    device.release();
    device.tap(onLeft);
    tap.setEnabled(true);
    device.tap(onLeft);
    EXPECT_THAT(log, ElementsAre("tap failed", "drag failed", "drag failed", "tap tapped", "drag failed"));
}

TEST_F(GesturesTest, ATargetThatLeavesTheStageGetsItsEndButNoTap)
{
    std::vector<Touch::Phase> phases;
    const auto touches = left->onTouch([&](const Touch& touch) { phases.push_back(touch.phase); });
    const TapGesture tap(*left, logTap("tap"));
    const TransformGesture drag(*left, logDrag("drag"));

    device.press(onLeft);
    // The removal ends the touch for the target, and the later release must not bring a second end
    // or a tap.
    left->removeFromParent();
    device.advanceFrames();
    device.release();

    EXPECT_THAT(phases, ElementsAre(Touch::Phase::Began, Touch::Phase::Ended));
    EXPECT_THAT(log, ElementsAre("tap failed", "drag failed"));
}

TEST_F(GesturesTest, AnyHandlerMayDestroyItsNodeAndAllRecognisers)
{
    enum class Moment { Touch, Possible, Recognized, TimedOut, Step, End };
    for (const Moment fatal :
         {Moment::Touch, Moment::Possible, Moment::Recognized, Moment::TimedOut, Moment::Step, Moment::End}) {
        SCOPED_TRACE(static_cast<int>(fatal));
        auto node = device.stage().add<Quad>(400, 400, 0x000000);
        std::unique_ptr<TapGesture> tap;
        std::unique_ptr<TransformGesture> drag;
        // Makes a handler for any arguments that does nothing except at the fatal moment, when it
        // destroys both recognisers and the node, one of which is running it.
        const auto at = [&](Moment moment) {
            return [&, moment](auto&&...) {
                EXPECT_TRUE(node) << "A handler ran after its recogniser was destroyed";
                if (moment != fatal)
                    return;
                tap.reset();
                drag.reset();
                // The node is nulled before it is removed, so a handler that runs during the
                // removal or later trips the check above.
                std::exchange(node, nullptr)->removeFromParent();
                releaseRetired();
                // Reads the captured moment after everything is destroyed, which works only if the
                // running handler is kept alive until it returns.
                EXPECT_EQ(moment, fatal) << "The handler's own captures are gone";
            };
        };
        const auto touches = node->onTouch(at(Moment::Touch));
        tap = std::make_unique<TapGesture>(
            *node, TapGesture::Handlers{at(Moment::Possible), at(Moment::Recognized), at(Moment::TimedOut)});
        drag = std::make_unique<TransformGesture>(
            *node, TransformGesture::Handlers{.onStep = at(Moment::Step), .onEnd = at(Moment::End)});

        // A step needs a move beyond the slop. Holding still brings the other moments: 50
        // milliseconds make a tap, 2000 outlast its limit.
        if (fatal == Moment::Step)
            device.drag(onLeft, onRight);
        else
            device.hold(onLeft, fatal == Moment::TimedOut ? 2000 : 50);

        // Still set if the fatal moment never came, so a handler that is not called fails the test
        // too.
        EXPECT_FALSE(node);
    }
}

} // namespace
} // namespace dozu
