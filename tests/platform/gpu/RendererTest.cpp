/*
 * Small scenes are set up on the stage of a test device, drawn, and judged by the pixels that come
 * out. Each test gets a fresh device from the fixture, and taking a screenshot is what brings
 * pending changes onto the screen before they are read. Exact colours are compared directly, while
 * blended or averaged ones go through a matcher with a small tolerance. Besides pixels, some tests
 * read the surface's drawing statistics or the static texture counters, for which they first draw
 * the bare stage and note a baseline.
 */
#include "platform/display/Image.h"
#include "platform/events/EventLoop.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/gpu/TextureStorage.h"
#include "support/device/DeviceDriver.h"

#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <gmock/gmock.h>

#include <random>

namespace dozu {
namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;

// Compares alpha, red, green and blue one by one and lets each differ by up to 2, so that rounding
// in blending or averaging does not fail a test. The channels become int before the subtraction,
// since unsigned values would wrap around below zero.
MATCHER_P(IsColor, expected, QString::number(expected, 16).prepend("is about 0x").toStdString())
{
    *result_listener << "0x" << std::hex << arg;
    return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
        return std::abs(int(arg >> shift & 0xFF) - int(expected >> shift & 0xFF)) <= 2;
    });
}

QImage plain(QRgb color, int side = 8)
{
    // The format is not premultiplied, so a translucent colour is given with its full channels:
    // 0x1CFFFFFF is white at alpha 0x1C.
    QImage bitmap(side, side, QImage::Format_ARGB32);
    bitmap.fill(color);
    return bitmap;
}

class RendererTest : public testing::Test {
protected:
    QRgb pixel(int x, int y) { return device.screenshot().pixel(x, y); }
    const StageSurface::Statistics& statistics() { return device.surface().statistics(); }

    // Must stay declared before `stage`, which is a reference obtained from it. The tests rely on
    // one stage unit covering one pixel of this 64 by 96 screen.
    DeviceDriver device{{.screen = {{64, 96}, 160}}};
    Stage& stage = device.stage();
};

TEST_F(RendererTest, BlendModesAlphaAndBrightnessAreInherited)
{
    struct Case {
        BlendMode mode;
        double alpha;
        double brightness;
        QRgb expected;
    };
    // The expected colours follow from the stage's C08040 and the drawn 80FF40. Normal at alpha
    // 0.5 gives the mean, A0C040. None writes the source scaled by alpha, 408020, but at alpha 0
    // leaves the stage as it was. Multiply gives 80 * C0 / FF = 60 for red, and at half alpha the
    // mean of 60 and C0, which is 90. Erase at 0.5 halves the stage. Brightness is added before
    // blending and clamped: 0.25 turns 80FF40 into C0FF80, which at half alpha gives C0C060.
    const Case cases[] = {
        {BlendMode::Normal, 1, 0, 0xFF80FF40},      {BlendMode::Normal, 0.5, 0, 0xFFA0C040},
        {BlendMode::None, 0.5, 0, 0xFF408020},      {BlendMode::None, 0, 0, 0xFFC08040},
        {BlendMode::Multiply, 1, 0, 0xFF608010},    {BlendMode::Multiply, 0.5, 0, 0xFF908028},
        {BlendMode::Erase, 0.5, 0, 0xFF604020},     {BlendMode::Normal, 1, -0.125, 0xFF60DF20},
        {BlendMode::Normal, 0.5, 0.25, 0xFFC0C060},
    };
    stage.setColor(0xC08040);
    const auto group = stage.add<Sprite>();
    // The same colour is drawn once as a plain quad and once from a bitmap beside it, so both ways
    // of drawing have to inherit the group's settings alike.
    group->add<Quad>(8, 8, 0x80FF40);
    group->add<Image>(Texture::fromBitmap(plain(0xFF80FF40)))->setX(8);
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        group->setBlendMode(each.mode);
        group->setAlpha(each.alpha);
        group->setBrightness(each.brightness);
        EXPECT_THAT(pixel(4, 4), IsColor(each.expected));
        EXPECT_THAT(pixel(12, 4), IsColor(each.expected));
    }
}

TEST_F(RendererTest, NestedClipsIntersectAndEndWithTheirSprite)
{
    const auto outer = stage.add<Sprite>();
    outer->setScale(2);
    // On screen this clip spans 10 to 30 both ways because of the scale of 2. The inner one starts
    // at x = 20 and ends at y = 20, which leaves the square from (20, 10) to (30, 20).
    outer->setClipRect(QRectF(5, 5, 10, 10));
    const auto inner = outer->add<Sprite>();
    inner->setX(10);
    inner->setClipRect(QRectF(0, 0, 50, 10));
    inner->add<Quad>(100, 100, red)->setPosition(-20, -20);
    // Lies outside both clips and is drawn after them, so it would vanish if a clip outlasted its
    // sprite.
    stage.add<Quad>(4, 4, blue)->setPosition(50, 80);

    const QImage screen = device.screenshot();
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb outside = QRect(50, 80, 4, 4).contains(x, y) ? blue : white;
            ASSERT_EQ(screen.pixel(x, y), QRect(20, 10, 10, 10).contains(x, y) ? red : outside) << x << "," << y;
        }
    }
}

TEST_F(RendererTest, AtlasPiecesKeepTheirFramesAndShareADrawCall)
{
    // The page is red except for its lower right quarter, which is blue.
    QImage page = plain(red, 16);
    for (int i = 0; i < 64; ++i)
        page.setPixel(8 + i % 8, 8 + i / 8, blue);
    pugi::xml_document description;
    description.load_string(R"(<SubTexture name="keyB" x="0" y="0" width="8" height="8"/>
        <SubTexture name="keya" x="8" y="8" width="8" height="8" frameX="-4" frameY="0" frameWidth="16" frameHeight="8"/>)");
    const TextureAtlas atlas(Texture::fromBitmap(page, {.scale = 2}), description);
    EXPECT_EQ(atlas.firstTexture("lock"), nullptr);

    // The prefix fits both names, and the blue `keya` has to win, although `keyB` comes first in
    // the description and in byte order. At texture scale 2 its frame of 16 by 8 pixels measures 8
    // by 4. Doubled on the stage, the frame is 16 wide and the piece fills x = 4 to 11, with empty
    // margins on either side.
    const auto framed = stage.add<Image>(atlas.firstTexture("key"));
    EXPECT_EQ(framed->bounds(), QRectF(0, 0, 8, 4));
    framed->setScale(2);
    stage.add<Image>(atlas.firstTexture("keyB"))->setY(20);
    EXPECT_THAT((std::array{pixel(3, 4), pixel(4, 4), pixel(11, 4), pixel(12, 4), pixel(1, 21)}),
                testing::ElementsAre(white, blue, blue, white, red));
    EXPECT_EQ(statistics().drawCalls, 2) << "one for the stage's colour and one for the atlas";
}

TEST_F(RendererTest, MipmapsAverageWhatIsShrunk)
{
    QImage lines = plain(white, 64);
    for (int i = 0; i < 64 * 16; ++i)
        lines.setPixel(i % 16 * 4, i / 16, 0xFF000000);
    // At a quarter of the size, one screen pixel covers four columns, of which one is black: 255 *
    // 3 / 4 is about 0xBF. Sampling single texels would give black or white.
    stage.add<Image>(Texture::fromBitmap(lines, {.mipmaps = true}))->setScale(0.25);
    EXPECT_THAT(pixel(8, 8), IsColor(0xFFBFBFBF));
}

TEST_F(RendererTest, PackedBitmapsRoundTheirAlphaButKeepSolidColours)
{
    // Alpha 0x1C is 28, and 28 * 15 / 255 = 1.65 rounds to 2 of 15 steps, hence 0x22 over black;
    // cutting off would give 0x11. The opaque colour must come back exactly, though its channels
    // are no multiples of 0x11.
    const TextureOptions packed{.format = TextureFormat::Packed16};
    stage.setColor(0);
    stage.add<Image>(Texture::fromBitmap(plain(0x1CFFFFFF, 7), packed));
    stage.add<Image>(Texture::fromBitmap(plain(0xFF747F8B, 7), packed))->setX(10);
    EXPECT_EQ(pixel(3, 3), 0xFF222222);
    EXPECT_EQ(pixel(13, 3), 0xFF747F8B);
}

TEST_F(RendererTest, RenderTexturesAccumulateWhatIsDrawnAndErased)
{
    for (const TextureFormat format : {TextureFormat::Bgra32, TextureFormat::Packed16}) {
        RenderTexture canvas(20, 10, {.format = format, .scale = 2});
        Quad brush(5, 5, red);
        canvas.drawBundled([&] {
            canvas.draw(brush);
            brush.setX(5);
            canvas.draw(brush);
        });
        brush.setBlendMode(BlendMode::Erase);
        canvas.draw(brush);
        brush.setBlendMode(BlendMode::Multiply);
        brush.setColor(0x8800FF);
        // The given transform takes the place of the brush's own x = 5, so the brush covers pixels
        // 0 to 9 across and 5 to 14 down. Where it meets red, multiplying leaves 880000; on the
        // empty part below, its own colour appears.
        canvas.draw(brush, QTransform::fromTranslate(0, 2.5));

        const QImage drawn = canvas.toImage();
        ASSERT_EQ(drawn.size(), QSize(40, 20));
        EXPECT_THAT((std::array{drawn.pixel(5, 2), drawn.pixel(15, 2), drawn.pixel(5, 7), drawn.pixel(5, 12)}),
                    testing::ElementsAre(red, 0, 0xFF880000, 0xFF8800FF));
        canvas.clear();
        EXPECT_EQ(canvas.toImage().pixel(5, 2), 0u);
    }
}

TEST_F(RendererTest, AContextLossKeepsBitmapsAndEmptiesRenderTextures)
{
    const auto canvas = std::make_shared<RenderTexture>(8, 8);
    Quad brush(8, 8, red);
    canvas->draw(brush);
    QImage large = plain(blue, 600);
    large.setPixel(3, 2, red);
    stage.add<Image>(Texture::fromBitmap(large));
    stage.add<Image>(canvas)->setY(20);
    const QImage before = device.screenshot();
    EXPECT_EQ(pixel(4, 24), red);

    for (int loss = 0; loss < 2; ++loss) {
        device.loseContext();
        // The emptied canvas is transparent, so the blue bitmap beneath shows through. Drawing the
        // brush again must restore the first picture exactly, also after a second loss.
        EXPECT_EQ(pixel(4, 24), blue);
        canvas->draw(brush);
        EXPECT_EQ(device.screenshot(), before);
    }
}

TEST_F(RendererTest, ATextureIsFreedWithItsLastOwner)
{
    device.screenshot();
    const int before = Texture::liveCount();
    // The region keeps the bitmap's texture alive after the temporary is gone, and the two count
    // as one.
    stage.add<Image>(Texture::fromRegion(Texture::fromBitmap(plain(red)), {0, 0, 4, 4}));
    device.screenshot();
    EXPECT_EQ(Texture::liveCount(), before + 1);
    stage.removeChildren();
    device.advanceFrames();
    EXPECT_EQ(Texture::liveCount(), before);
}

TEST_F(RendererTest, CountsTheMemoryOfTexturesUntilTheyAreReleasedFreedOrLost)
{
    device.screenshot();
    const auto stageOnly = Texture::heldBytes();
    auto canvas = stage.add<Image>(std::make_shared<RenderTexture>(16, 8, TextureOptions{.scale = 2}));
    auto picture = stage.add<Image>(Texture::fromBitmap(plain(red, 10), {.format = TextureFormat::Packed16}));
    picture->setX(40);
    auto& target = static_cast<RenderTexture&>(*canvas->texture());
    Quad brush(4, 4, blue);
    target.draw(brush);
    device.screenshot();
    // The canvas takes 32 by 16 pixels at scale 2 with 4 bytes each, the packed bitmap 2 bytes per
    // pixel: 2048 + 200 = 2248.
    constexpr std::int64_t both = 32 * 16 * 4 + 10 * 10 * 2;
    EXPECT_EQ(Texture::heldBytes(), stageOnly + both);

    // A released target comes back empty, and a bitmap whole.
    target.release();
    picture->texture()->storage().release();
    EXPECT_EQ(Texture::heldBytes(), stageOnly);
    canvas->setY(20);
    picture->setY(20);
    EXPECT_EQ(pixel(1, 21), white);
    EXPECT_EQ(pixel(44, 24), red);
    EXPECT_EQ(Texture::heldBytes(), stageOnly + both);

    // What a lost context held is gone with it, and is not given back again.
    device.loseContext();
    EXPECT_EQ(Texture::heldBytes(), 0);
    device.screenshot();
    EXPECT_EQ(Texture::heldBytes(), stageOnly + both);
    canvas.reset();
    picture.reset();
    stage.removeChildren();
    device.advanceFrames();
    // The bytes lost with the context were already taken off, so freeing both textures must
    // subtract just what they took up since.
    EXPECT_EQ(Texture::heldBytes(), stageOnly);
}

TEST_F(RendererTest, OnlyAVisibleChangeDrawsAFrameAndOnlyWhereItHappened)
{
    const auto shownCanvas = std::make_shared<RenderTexture>(8, 8);
    RenderTexture otherCanvas(8, 8);
    stage.add<Image>(shownCanvas)->setPosition(10, 20);
    const auto hidden = stage.add<Quad>(8, 8, red);
    hidden->setVisible(false);
    const auto outside = stage.add<Quad>(8, 8, red);
    outside->setX(-100);
    device.surface().setDrawsEveryFrame(true);
    device.advance(100);
    EXPECT_EQ(statistics().framesDrawn, 1);

    // None of these three can be seen: one quad is invisible, one stays left of the screen, and
    // the canvas is not on the stage.
    hidden->setX(1);
    outside->setY(5);
    otherCanvas.draw(*hidden);
    device.advance(100);
    EXPECT_EQ(statistics().framesDrawn, 1);

    // Drawing into a canvas works even with an invisible quad. The whole area of the image showing
    // the canvas is then redrawn, although the quad starts at x = 1 within it.
    shownCanvas->draw(*hidden);
    device.advance(100);
    EXPECT_EQ(statistics().framesDrawn, 2);
    EXPECT_EQ(statistics().redrawn, QRect(10, 20, 8, 8));
    EXPECT_EQ(pixel(14, 24), red);
}

TEST_F(RendererTest, AWindowShowsTheStageAveragedAndMayCloseAtAnyTime)
{
    for (int x = 0; x < 64; x += 4)
        stage.add<Quad>(1, 48, 0x000000)->setX(x);
    {
        QWindow window;
        StageSurface::prepare(window);
        window.resize(40, 40);
        window.show();
        ASSERT_TRUE(EventLoop::runUntil([&] { return window.isExposed(); }));
        // The 64 by 96 stage is shrunk by 4 into this rectangle, so a pixel in the striped upper
        // half averages one black column and three white ones. Row 26 shows the unstriped part,
        // and row 29 lies below the rectangle, in the surrounding blue.
        device.surface().present(window, {10, 4, 16, 24}, blue);
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        EXPECT_THAT((std::array{shown.pixel(15, 5), shown.pixel(15, 26), shown.pixel(15, 29)}),
                    testing::ElementsAre(IsColor(0xFFBFBFBF), white, blue));
    }
    stage.setColor(red);
    // The window is destroyed by now, and the stage must still draw. The stripe at the left edge
    // is one pixel wide and leaves x = 1 free.
    EXPECT_EQ(pixel(1, 1), red);
}

TEST_F(RendererTest, RedrawingOnlyTheChangesGivesTheSamePictureAsDrawingAll)
{
    // The fixed seed repeats the same sequence in every run, so a failing step can be reproduced.
    std::minstd_rand random(7);
    const auto upTo = [&](int limit) { return int(random() % limit); };
    const auto group = stage.add<Sprite>();
    group->setClipRect(QRectF(4, 4, 50, 80));
    std::vector<std::shared_ptr<Quad>> quads;
    for (int i = 0; i < 12; ++i)
        quads.push_back(group->add<Quad>(5 + upTo(40), 5 + upTo(40), upTo(0xFFFFFF)));

    const std::function<void(const std::shared_ptr<Quad>&)> changes[] = {
        [&](const auto& quad) { quad->setPosition(upTo(200) / 4.0, upTo(300) / 4.0); },
        [&](const auto& quad) { quad->setAlpha(upTo(3) / 2.0); },
        [&](const auto& quad) { quad->setRotation(upTo(2) * 0.3); },
        [&](const auto& quad) { group->addChildAt(quad, upTo(12)); },
        [&](const auto& quad) { quad->removeFromParent(); },
    };
    for (int step = 0; step < 200; ++step) {
        // One or two changes come before each screenshot, so changed areas also have to combine.
        for (int count = 1 + upTo(2); count > 0; --count) {
            const auto& change = changes[upTo(std::size(changes))];
            change(quads[upTo(12)]);
        }
        // A new canvas holds nothing of earlier steps, so it shows the complete drawing against
        // which the screenshot, built up from step to step, is held. The conversion is needed
        // because QImage compares unequal when the formats differ.
        RenderTexture whole(64, 96);
        Quad paper(64, 96);
        whole.draw(paper);
        whole.draw(stage);
        ASSERT_EQ(device.screenshot(), whole.toImage().convertToFormat(QImage::Format_RGB32)) << "step " << step;
    }
}

} // namespace
} // namespace dozu
