/*
 * Draws an object through a texture that is kept between frames. render() derives the pixels per
 * local unit from the renderer's transform and repaints only if there is no texture or if the
 * scale or the filters differ from those last painted; contentChanged() drops the texture to force
 * this.
 */
#include "platform/overlay/PaintedObject.h"

#include "platform/gpu/Renderer.h"
#include "platform/gpu/Texture.h"
#include "platform/overlay/Painting.h"

#include <algorithm>
#include <cmath>

namespace dozu {
namespace {

constexpr double longestTextureSide = 4000;

/// Pixels per local unit along each axis, as far as a texture can hold them.
QSizeF paintingScale(const QTransform& toPixels, QSizeF size)
{
    // The length of each mapped axis ignores rotation, so turning an object does not repaint it.
    // At scale 2, an area 5000 units wide is limited to 4000 / 5000 = 0.8.
    return {std::min(std::hypot(toPixels.m11(), toPixels.m12()), longestTextureSide / size.width()),
            std::min(std::hypot(toPixels.m21(), toPixels.m22()), longestTextureSide / size.height())};
}

} // namespace

PaintedObject::PaintedObject() = default;
PaintedObject::~PaintedObject() = default;

void PaintedObject::render(Renderer& renderer)
{
    const QRectF area = paintedArea(*this);
    // Also rules out an empty area, by whose sides paintingScale() divides.
    if (area.isEmpty() || !renderer.transform().isInvertible() || !renderer.canSee(area))
        return;
    const QSizeF scale = paintingScale(renderer.transform(), area.size());
    if (!m_texture || scale != m_paintedScale || filters() != m_paintedFilters)
        repaint(scale);
    renderer.drawTexture(*m_texture, m_paintedArea.translated(renderer.shiftToPixelGrid()));
}

void PaintedObject::contentChanged()
{
    m_texture.reset();
    invalidate();
}

void PaintedObject::repaint(QSizeF scale)
{
    const QTransform toPixels = QTransform::fromScale(scale.width(), scale.height());
    // The transparent rim keeps the edges smooth when the object is turned.
    const QRect pixels = toPixels.mapRect(paintedArea(*this)).toAlignedRect().adjusted(-1, -1, 1, 1);
    m_texture = Texture::fromBitmap(rasterize(*this, toPixels, pixels));
    // Rounding and the rim widen the pixel rectangle, so it is mapped back to find the local area
    // that the texture really covers.
    m_paintedArea = toPixels.inverted().mapRect(QRectF(pixels));
    m_paintedScale = scale;
    m_paintedFilters = filters();
}

} // namespace dozu
