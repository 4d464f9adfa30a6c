/*
 * Covers the given size with images of one pattern tile, which share a texture. Rows and columns
 * go on as long as they start inside the size, so the last ones may reach past its edge; an empty
 * size gets no tiles.
 */
#include "games/dozudazodUruzez/board/BoardBackground.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/Image.h"
#include "platform/overlay/Clip.h"
#include "platform/overlay/Painting.h"

namespace dozu {

namespace {

constexpr double patternScale = 1.2;

TexturePtr patternTexture()
{
    const Clip pattern("board/backgroundpattern");
    const int side = qRound(pattern.width() * patternScale * ScreenMetrics::newScale);
    // Worked back from the rounded side, so that the pattern fills its bitmap exactly: a width of
    // 100 at a newScale of 1.33 gives 159.6, thus a side of 160 and a scale of 1.6.
    const double scale = side / pattern.width();
    return Texture::fromBitmap(rasterize(pattern, QTransform::fromScale(scale, scale), {0, 0, side, side}),
                               {.scale = ScreenMetrics::newScale});
}

} // namespace

BoardBackground::BoardBackground(QSizeF size)
{
    const TexturePtr tile = patternTexture();
    for (int row = 0; row * tile->height() < size.height(); ++row) {
        for (int column = 0; column * tile->width() < size.width(); ++column)
            add<Image>(tile)->setPosition(column * tile->width(), row * tile->height());
    }
    setBlendMode(BlendMode::None);
    setTouchable(false);
}

} // namespace dozu
