/*
 * Checks that many images from one texture are drawn together and cheaply, and that a screen at
 * rest costs next to nothing. Both cases fill the stage with the same grid of images. The first
 * moves it and draws each frame by hand, while the second leaves drawing to the event loop and
 * counts what happens once nothing changes.
 */
#include "Figure.h"
#include "platform/display/Image.h"
#include "platform/events/EventLoop.h"
#include "platform/time/Timer.h"
#include "support/device/DeviceDriver.h"

#include <QEventLoop>

namespace dozu {
namespace {

constexpr int imageCount = 2000;
constexpr int columns = 40;
constexpr int pieceSide = 32;
constexpr int piecesPerRow = 8;
constexpr int frameCount = 120;

SpritePtr addImagesOfOneAtlas(Stage& stage)
{
    QImage page(pieceSide * piecesPerRow, pieceSide, QImage::Format_ARGB32);
    page.fill(0xC03F9DD9);
    const TexturePtr atlas = Texture::fromBitmap(page);
    const auto images = stage.add<Sprite>();
    for (int i = 0; i < imageCount; ++i) {
        // The eight pieces are used in turn: image 10 takes piece 2, which starts at x = 64. Every
        // image shares the atlas texture, which is what allows a single draw call.
        const QRectF piece(i % piecesPerRow * pieceSide, 0, pieceSide, pieceSide);
        images->add<Image>(Texture::fromRegion(atlas, piece))->setPosition(QPoint(i % columns * 26, i / columns * 37));
    }
    return images;
}

MEASUREMENT(imagesOfOneAtlas)
{
    DeviceDriver device;
    StageSurface& surface = device.surface();
    surface.drawIfChanged();
    // Taken after a first frame of the bare stage, so that the stage's own draw calls can be
    // subtracted later.
    const int callsWithoutImages = surface.statistics().drawCalls;
    const SpritePtr images = addImagesOfOneAtlas(device.stage());

    std::vector<double> ownTimes;
    const auto frameTimes = bench::sampleMilliseconds(frameCount, [&] {
        // drawIfChanged needs a change to draw; moving the parent by a quarter of a unit moves all
        // the images at once.
        images->setY(images->y() + 0.25);
        surface.drawIfChanged();
        surface.finish();
        ownTimes.push_back(surface.statistics().ownTime.count());
    });
    bench::report(
        {"2,000 images of one atlas", double(surface.statistics().drawCalls - callsWithoutImages), "draw calls", 1});
    bench::report({"2,000 moving images, own time per frame", bench::percentile(ownTimes, 50), "ms", 2});
    bench::report({"2,000 moving images, frame with rasterising", bench::percentile(frameTimes, 50), "ms"});
}

MEASUREMENT(unchangedScreen)
{
    Stage stage(phoneScreen);
    StageSurface surface(stage);
    addImagesOfOneAtlas(stage);
    EventLoop::runUntil([&] { return surface.statistics().framesDrawn > 0; });
    surface.finish();

    constexpr double idleMilliseconds = 3000;
    QEventLoop loop;
    Timer end;
    end.start(idleMilliseconds, [&] { loop.quit(); });
    // Counts the whole process, so work on other threads shows up as well.
    const double busy = bench::processCpuMilliseconds([&] { loop.exec(); });
    // Takes off the frame awaited above. The budget of 0 means that a single further frame is a
    // miss.
    bench::report({"An unchanged screen, frames drawn", surface.statistics().framesDrawn - 1.0, "frames", 0});
    bench::report({"An unchanged screen, processor load", 100 * busy / idleMilliseconds, "% of a core", 2});
}

} // namespace
} // namespace dozu
