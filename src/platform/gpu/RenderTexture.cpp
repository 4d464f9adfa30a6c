/*
 * Lets the current context's renderer draw into a texture's own storage. The two `draw` methods go
 * through `drawBundled`, which points the renderer at that storage. Clearing, releasing and
 * reading flush the shared batch first, because quads still waiting there may use this storage.
 */
#include "platform/gpu/RenderTexture.h"

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/TextureStorage.h"

#include <QtMath>

namespace dozu {
namespace {

double fittingScale(QSizeF size, double wanted)
{
    // With a limit of 4096, a size of 1000 by 500 gets a scale of at most 4.096. The 1.0 keeps an
    // empty size from dividing by zero.
    return std::min(wanted, GpuContext::current().maxTextureSize() / std::max({size.width(), size.height(), 1.0}));
}

std::shared_ptr<TextureStorage> makeStorage(QSizeF size, TextureOptions options)
{
    constexpr double roundingSlack = 1e-6;
    // Without the slack, 100 units at a scale of 1.1 come to slightly over 110 in floating point
    // and would round up to 111 pixels.
    const QSizeF pixels = size * fittingScale(size, options.scale);
    return std::make_shared<TextureStorage>(
        QSize(qCeil(pixels.width() - roundingSlack), qCeil(pixels.height() - roundingSlack)), options);
}

Renderer& renderer()
{
    return GpuContext::current().renderer();
}

} // namespace

RenderTexture::RenderTexture(double width, double height, TextureOptions options)
    : Texture(makeStorage({width, height}, options), fittingScale({width, height}, options.scale))
{
    // The storage is rounded up to whole pixels, so the region is set back to the exact size asked
    // for.
    showOnly({0, 0, width, height});
}

void RenderTexture::draw(DisplayObject& object)
{
    draw(object, object.transform());
}

void RenderTexture::draw(DisplayObject& object, const QTransform& transform, double alpha)
{
    drawBundled([&] { renderer().draw(object, transform, alpha); });
}

void RenderTexture::drawBundled(const std::function<void()>& drawing)
{
    renderer().drawInto(storage(), scale(), drawing);
}

void RenderTexture::clear()
{
    renderer().batch().flush();
    storage().clear();
}

void RenderTexture::release()
{
    renderer().batch().flush();
    storage().release();
}

QImage RenderTexture::toImage() const
{
    renderer().batch().flush();
    return storage().read();
}

} // namespace dozu
