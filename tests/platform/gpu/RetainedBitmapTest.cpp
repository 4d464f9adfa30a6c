#include "platform/gpu/RetainedBitmap.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <semaphore>
#include <thread>

namespace dozu {
namespace {

/// Four megabytes of noise, which take long to deflate.
QImage noise()
{
    constexpr int side = 1024;
    QImage bitmap(side, side, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(7);
    for (int row = 0; row < side; ++row) {
        auto* const pixels = reinterpret_cast<quint32*>(bitmap.scanLine(row));
        random.fillRange(pixels, side);
        for (int column = 0; column < side; ++column)
            pixels[column] |= 0xFF000000;
    }
    return bitmap;
}

/// Pixels that a bitmap borrows: once its last copy goes, their release waits until the test lets it end.
struct Borrowed {
    /// When the release gives up; only letting go of a bitmap that waits for it lets it come to that.
    static constexpr std::chrono::seconds patience{10};

    std::binary_semaphore mayEnd{0};
    std::atomic<bool> hasEnded = false;

    QImage over(const QImage& pixels)
    {
        const QImageCleanupFunction release = [](void* borrowed) { static_cast<Borrowed*>(borrowed)->end(); };
        return {
            pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine(), pixels.format(), release, this};
    }

    void end()
    {
        (void)mayEnd.try_acquire_for(patience);
        hasEnded = true;
    }
};

/// The thread that deflates a bitmap holds its last copy to the end, and so the release of its pixels: letting go of
/// the bitmap returns before that only if it does not wait for the thread.
TEST(RetainedBitmap, GivesItsBitmapBackAndLetsGoWithoutWaitingForItsDeflating)
{
    const QImage original = noise();
    RetainedBitmap kept(original);
    kept.compact();
    EXPECT_EQ(kept.bitmap(), original);

    Borrowed borrowed;
    std::optional<RetainedBitmap> dropped(borrowed.over(original));
    dropped->compact();
    dropped.reset();
    EXPECT_FALSE(borrowed.hasEnded) << "letting go waited for the deflating";
    borrowed.mayEnd.release();
    // The thread reads the pixels of `original` until then.
    while (!borrowed.hasEnded)
        std::this_thread::yield();
}

} // namespace
} // namespace dozu
