/*
 * Checks the geometry of the display tree, its hit testing and the events sent when nodes enter or
 * leave the stage. The geometry tests use free-standing sprites, while arrivals, departures and
 * frame steps need the stage of a DeviceDriver. Handlers may change the tree while it is being
 * announced or stepped, and the last tests do so.
 */
#include "platform/display/Quad.h"
#include "support/device/DeviceDriver.h"

#include <gmock/gmock.h>

#include <numbers>

namespace dozu {
namespace {

using testing::ElementsAre;

TEST(DisplayTree, SizesAreScaledBoundsOfAllChildrenAndWritingThemRescales)
{
    Sprite sprite;
    sprite.add<Quad>(10, 10)->setPosition(10, 10);
    sprite.add<Sprite>()->setPosition(-500, 0);
    const auto hidden = sprite.add<Quad>(10, 20);
    hidden->setPosition(40, 10);
    hidden->setVisible(false);
    sprite.setClipRect(QRectF(0, 0, 5, 5));
    sprite.setScale(2, -3);
    // The quads span 10 to 50 across and 10 to 30 down. Scaled by 2 and -3 that is 20 to 100 and
    // -90 to -30. The empty sprite, the hiding and the clip change nothing.
    EXPECT_EQ(sprite.bounds(), QRectF(20, -90, 80, 60));

    sprite.setSize(0, 10);
    // The width is 0 here, so the new scale must come from the unscaled width: 20 / 40 is 0.5. The
    // height keeps its mirroring, hence -0.5.
    sprite.setWidth(20);
    EXPECT_DOUBLE_EQ(sprite.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(sprite.scaleY(), -0.5);
}

TEST(DisplayTree, PointsMapThroughPivotScaleAndRotation)
{
    Sprite root;
    const auto turned = root.add<Sprite>();
    turned->setPosition(100, 50);
    turned->setPivot({10, 0});
    turned->setScale(2, 3);
    turned->setRotation(std::numbers::pi / 2);
    const auto quad = turned->add<Quad>(4, 2);
    quad->setPosition(15, 1);
    const auto sibling = root.add<Sprite>();
    sibling->setPosition(1, 2);

    // The point is (16, 2) in the parent, (6, 2) from the pivot, (12, 6) scaled, (-6, 12) after
    // the quarter turn and (94, 62) once moved.
    EXPECT_EQ(quad->localToGlobal({1, 1}), QPointF(94, 62));
    EXPECT_EQ(quad->globalToLocal({94, 62}), QPointF(1, 1));
    EXPECT_EQ(quad->boundsIn(nullptr), QRectF(91, 60, 6, 8));
    EXPECT_EQ(quad->boundsIn(sibling.get()), QRectF(90, 58, 6, 8));
}

TEST(DisplayTree, HitsGoToTheTopmostVisibleTouchableObjectWithinTheClip)
{
    Stage stage(phoneScreen);
    const auto below = stage.add<Quad>(100, 100);
    const auto group = stage.add<Sprite>();
    const auto above = group->add<Quad>(100, 100);
    const QPointF point(50, 50);

    above->setAlpha(0);
    // An object with no opacity still takes hits, unlike a hidden one.
    EXPECT_EQ(stage.hitTest(point), above.get());
    group->setClipRect(QRectF(0, 0, 40, 40));
    EXPECT_EQ(stage.hitTest(point), below.get());
    // The clip scales with its group and now reaches 80, so it takes in the point at 50 again.
    group->setScale(2);
    EXPECT_EQ(stage.hitTest(point), above.get());
    group->setTouchable(false);
    EXPECT_EQ(stage.hitTest(point), below.get());
    below->setVisible(false);
    EXPECT_EQ(stage.hitTest(point), &stage);
}

TEST(DisplayTree, OnlyRealArrivalsAndDeparturesAreAnnounced)
{
    DeviceDriver device;
    const auto group = std::make_shared<Sprite>();
    const auto child = group->add<Sprite>();
    std::string log;
    const auto added = child->onAddedToStage([&] { log += '+'; });
    const auto removed = child->onRemovedFromStage([&] { log += '-'; });

    device.stage().addChild(group);
    const auto other = device.stage().add<Sprite>();
    // Adding a child again moves it to the top and announces nothing, as it never left the stage.
    device.stage().addChild(group);
    EXPECT_THAT(device.stage().children(), ElementsAre(other, group));
    other->addChild(child);
    EXPECT_EQ(group->numChildren(), 0);
    EXPECT_EQ(log, "+");

    other->removeFromParent();
    group->addChild(child);
    // The new parent is not on the stage, so this counts as a departure. That parent dies at the
    // end of the statement and leaves the child without one.
    std::make_shared<Sprite>()->addChild(child);
    EXPECT_EQ(log, "+-+-");
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_THROW(group->addChild(group), std::logic_error);
}

TEST(DisplayTree, HandlersMayReparentDuringTheBroadcast)
{
    DeviceDriver device;
    const auto group = std::make_shared<Sprite>();
    const auto first = group->add<Sprite>();
    const auto moved = group->add<Sprite>();
    const auto dropped = group->add<Sprite>();
    std::string log;
    Subscriptions subscriptions;
    // This handler runs while the arrival of the group is still going round. "moved" must hear of
    // it once despite its change of parent, and "dropped" is gone before its turn, so it hears
    // neither event.
    subscriptions += first->onAddedToStage([&] {
        device.stage().addChild(moved);
        dropped->removeFromParent();
    });
    subscriptions += moved->onAddedToStage([&] { log += "moved "; });
    subscriptions += dropped->onAddedToStage([&] { log += "dropped "; });
    subscriptions += dropped->onRemovedFromStage([&] { log += "left "; });

    device.stage().addChild(group);
    EXPECT_EQ(log, "moved ");
}

TEST(DisplayTree, FrameStepsRunWhileOnTheStageAndMayDropTheirOwnNode)
{
    DeviceDriver device;
    auto node = std::make_shared<Sprite>();
    const std::weak_ptr<Sprite> watched = node;
    // Frame steps depend on being on the stage, not on being visible.
    node->setVisible(false);
    int steps = 0;
    const auto counting = node->onFrame([&] { ++steps; });

    device.advance(1000);
    EXPECT_EQ(steps, 0);
    device.stage().addChild(node);
    device.advance(1000);
    EXPECT_EQ(steps, 60);

    const auto dropping = node->onFrame([&] {
        // The variable and the parent give up the node here, so whatever runs the step has to keep
        // it alive until the step returns.
        std::exchange(node, nullptr)->removeFromParent();
        EXPECT_FALSE(watched.expired());
    });
    device.advance(1000);
    // The counting step ran first in that one frame, and no frame followed.
    EXPECT_EQ(steps, 61);
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace dozu
