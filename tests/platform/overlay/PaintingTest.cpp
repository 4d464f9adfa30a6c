/*
 * Draws small shapes with filters, blend modes and scales, and checks chosen pixels inside, on and
 * beyond their edges. Most tests draw into a transparent bitmap. The last one takes screenshots of
 * a device's stage between changes, so that a picture drawn earlier must not linger.
 */
#include "platform/overlay/Bitmap.h"
#include "platform/overlay/Shape.h"
#include "support/device/DeviceDriver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

// The square covers 20 to 60 both ways, which leaves room around it for shadows. The colour's
// alpha is ignored: it is opaque.
std::shared_ptr<Shape> square(QRgb color, std::vector<Filter> filters = {})
{
    auto shape = std::make_shared<Shape>();
    shape->drawRect({20, 20, 40, 40}, QColor(color));
    shape->setFilters(std::move(filters));
    return shape;
}

QImage painted(const DisplayObject& object, double scale = 1)
{
    QImage bitmap = transparentBitmap(QSize(80, 80) * scale);
    drawInto(bitmap, object, QTransform::fromScale(scale, scale));
    return bitmap;
}

TEST(PaintingTest, AChildsShadowFallsBehindItAndScalesWithTheDrawing)
{
    const auto group = std::make_shared<Sprite>();
    group->addChild(square(0xFF0000, {ShadowFilter{.distance = 10, .angleDegrees = 0, .alpha = 0.5}}));
    const QImage bitmap = painted(*group, 2);

    EXPECT_EQ(bitmap.pixel(110, 80), 0xFFFF0000);
    // At scale 2 the square ends at 120 and its shadow, moved by 20, at 140. So 126 lies in full
    // shadow, 140 on the blurred edge at about half strength, and 148 beyond the blur.
    EXPECT_EQ(bitmap.pixel(126, 80), 0x80000000);
    EXPECT_NEAR(qAlpha(bitmap.pixel(140, 80)), 60, 10);
    EXPECT_EQ(bitmap.pixel(148, 80), 0u);
    EXPECT_EQ(bitmap.pixel(38, 80), 0u);
    // The area is in unscaled units: the shadow spans 30 to 70 and its blur adds 4 on each side,
    // so the right end is 74 and the top is 16.
    EXPECT_EQ(paintedArea(*group), QRectF(20, 16, 54, 48));
}

TEST(PaintingTest, InnerShadowAndBevelStayInside)
{
    const QImage shaded = painted(*square(0x808080, {ShadowFilter{.distance = 8, .angleDegrees = 90, .inner = true}}));
    // The shadow falls downwards from the top edge, so it darkens the top inside the square and
    // leaves the bottom alone.
    EXPECT_EQ(shaded.pixel(40, 21), 0xFF000000);
    EXPECT_EQ(shaded.pixel(40, 58), 0xFF808080);
    EXPECT_EQ(shaded.pixel(40, 18), 0u);

    const QImage bevelled = painted(*square(0x808080, {BevelFilter{.distance = 8}}));
    EXPECT_EQ(bevelled.pixel(21, 40), 0xFFFFFFFF);
    EXPECT_EQ(bevelled.pixel(58, 40), 0xFF000000);
    EXPECT_EQ(bevelled.pixel(40, 40), 0xFF808080);
    EXPECT_EQ(bevelled.pixel(62, 40), 0u);
}

TEST(PaintingTest, MultiplyDrawsNormallyOnTransparentPixels)
{
    QImage bitmap = painted(*square(0xFFFF00));
    // The second square spans 35 to 75. Where the two overlap, yellow times cyan gives green; past
    // 60 there is nothing to multiply with, so cyan stays.
    drawInto(bitmap, *square(0x00FFFF), QTransform::fromTranslate(15, 0), BlendMode::Multiply);

    EXPECT_EQ(bitmap.pixel(25, 40), 0xFFFFFF00);
    EXPECT_EQ(bitmap.pixel(50, 40), 0xFF00FF00);
    EXPECT_EQ(bitmap.pixel(70, 40), 0xFF00FFFF);
}

TEST(PaintingTest, TheScreenShowsCrispEdgesAtAnyScaleAndFollowsChanges)
{
    DeviceDriver device;
    const auto shape = square(0xFF0000);
    device.stage().addChild(shape);
    device.screenshot();
    shape->setScale(3);
    shape->setPosition(0.4, 0.4);
    QImage screen = device.screenshot();
    // The left edge falls at 20 * 3 + 0.4 = 60.4, yet no mixed pixel may appear there.
    EXPECT_EQ(screen.pixel(59, 100), 0xFFFFFFFF);
    EXPECT_EQ(screen.pixel(60, 100), 0xFFFF0000);

    shape->setFilters({ShadowFilter{.distance = 10, .angleDegrees = 0}});
    // The shadow scales too: it reaches 30 past the square's right edge at about 180.
    EXPECT_EQ(device.screenshot().pixel(190, 100), 0xFF000000);

    shape->drawCircle({100, 100}, 10, QColor(Qt::green));
    const auto bitmap = device.stage().add<Bitmap>(painted(*square(0xFF0000)));
    // The first image has to be on screen before it is replaced, or the update would go untested.
    device.screenshot();
    bitmap->setImage(painted(*square(0x0000FF)));
    screen = device.screenshot();
    EXPECT_EQ(screen.pixel(300, 300), 0xFF00FF00);
    EXPECT_EQ(screen.pixel(30, 30), 0xFF0000FF);
}

} // namespace
} // namespace dozu
