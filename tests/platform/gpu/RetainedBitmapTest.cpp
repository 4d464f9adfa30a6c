#include "platform/gpu/RetainedBitmap.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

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

TEST(RetainedBitmap, GivesItsBitmapBackAndLetsGoWithoutWaitingForItsDeflating)
{
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const QImage original = noise();
    RetainedBitmap kept(original);
    kept.compact();
    EXPECT_EQ(kept.bitmap(), original);

    std::optional<RetainedBitmap> dropped(original);
    const auto deflating = std::chrono::steady_clock::now();
    dropped->compact();
    dropped.reset();
    const Milliseconds letGo = std::chrono::steady_clock::now() - deflating;

    const auto timing = std::chrono::steady_clock::now();
    RetainedBitmap measured(original);
    measured.compact();
    (void)measured.bitmap();
    const Milliseconds deflated = std::chrono::steady_clock::now() - timing;
    EXPECT_LT(letGo.count(), deflated.count() / 4) << "letting go waited for the deflating";
}

} // namespace
} // namespace dozu
