/*
 * Draws an in-memory image straight as a texture while it has no filters, and through the painted
 * path of its base class once it has some.
 */
#include "platform/overlay/Bitmap.h"

#include "platform/gpu/Renderer.h"
#include "platform/gpu/Texture.h"

#include <QPainter>

namespace dozu {

Bitmap::Bitmap(QImage image, bool smoothing)
    : m_image(std::move(image))
    , m_smoothing(smoothing)
{
}

void Bitmap::setImage(QImage image)
{
    m_image = std::move(image);
    // The texture still shows the old pixels; without it the next unfiltered `render` builds one
    // from the new image.
    m_imageTexture.reset();
    contentChanged();
}

void Bitmap::render(Renderer& renderer)
{
    if (m_image.isNull())
        return;
    if (!filters().empty()) {
        PaintedObject::render(renderer);
        return;
    }
    if (!m_imageTexture)
        m_imageTexture = Texture::fromBitmap(m_image);
    constexpr QRgb untinted = 0xFFFFFF;
    renderer.drawTexture(*m_imageTexture, contentBounds(), untinted, m_smoothing);
}

void Bitmap::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_smoothing);
    painter.drawImage(contentBounds(), m_image);
    painter.restore();
}

} // namespace dozu
