#include "textureAtlas/AtlasBuilder.h"

#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/overlay/Label.h"
#include "platform/overlay/Shape.h"
#include "support/device/DeviceDriver.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

void addSquare(Sprite& container, const QString& name, double side, QRgb color)
{
    const auto shape = container.add<Shape>();
    shape->setName(name);
    shape->drawRect({0, 0, side, side}, rgba(color));
}

TEST(AtlasBuilder, PacksEachNamedClipWithABorderAtTheGivenResolution)
{
    DeviceDriver device;
    Sprite container;
    addSquare(container, "Red", 40, 0xFF0000);
    addSquare(container, "", 10, 0x000000);
    addSquare(container, "blue", 20, 0x0000FF);

    const auto atlas = AtlasBuilder::fromClipContainer(container, {.scale = 1.6});
    EXPECT_THAT(atlas->names(), testing::UnorderedElementsAre("Red_00000", "blue_00000"));
    EXPECT_NEAR(atlas->firstTexture("Red")->width(), 42, 1e-4);

    device.stage().add<Image>(atlas->firstTexture("Red"));
    device.stage().add<Image>(atlas->firstTexture("blue"))->setX(100);
    const QImage screen = device.screenshot();
    EXPECT_EQ(screen.pixelColor(38, 38), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(110, 10), QColor(Qt::blue));
}

TEST(AtlasBuilder, RefusesPicturesThatOverflowThePage)
{
    Sprite container;
    addSquare(container, "one", 1100, 0);
    addSquare(container, "two", 1100, 0);
    EXPECT_THROW(AtlasBuilder::drawSheet(container, 1), std::length_error);
}

TEST(AtlasBuilder, MakesGlyphsFromWholeTextBoxes)
{
    const DeviceDriver device;
    AtlasBuilder::bitmapFontFromString("12", "Arial", 42, false, false, -2, "regular", 1.6);
    AtlasBuilder::bitmapFontFromString("12", "Arial Bold", 42, true, false, -2);
    const BitmapFont& regular = BitmapFont::named("regular");
    const BitmapFont& bold = BitmapFont::named("Arial Bold");

    // A digit is 0.556 em wide, which with its two gutters rounds up to 28.
    EXPECT_NEAR(regular.size(), 42, 1e-4);
    EXPECT_NEAR(regular.glyph(u'2')->width(), 28, 1e-4);
    EXPECT_NEAR(regular.glyph(u'2')->advance, 24, 1e-4);
    EXPECT_NEAR(regular.glyph(u'1')->advance, 21, 1e-4);
    EXPECT_EQ(bold.glyph(u'1')->advance, bold.glyph(u'2')->advance);
    EXPECT_NE(regular.glyph(u' '), nullptr);
    EXPECT_NE(regular.glyph(u'Ł'), nullptr);
}

} // namespace
} // namespace dozu
