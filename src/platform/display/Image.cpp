/*
 * Draws a texture over the rectangle inherited from `Quad`. The texture is never null, because the
 * constructor and `setTexture` both throw first, so the other methods dereference it unchecked.
 */
#include "platform/display/Image.h"

#include "platform/gpu/Renderer.h"

#include <stdexcept>

namespace dozu {

Image::Image(TexturePtr texture)
    : Quad(0, 0)
    , m_texture(std::move(texture))
{
    if (!m_texture)
        throw std::logic_error("An image needs a texture");
    readjustSize();
}

void Image::setTexture(TexturePtr texture)
{
    if (!texture)
        throw std::logic_error("An image needs a texture");
    if (std::exchange(m_texture, texture) != texture)
        invalidate();
}

void Image::readjustSize()
{
    // `m_size` belongs to `Quad`, so the bounds and touch area change along with the picture.
    const QSizeF size(m_texture->width(), m_texture->height());
    if (std::exchange(m_size, size) != size)
        invalidate();
}

void Image::setSmoothing(bool smoothing)
{
    if (std::exchange(m_smoothing, smoothing) != smoothing)
        invalidate();
}

void Image::render(Renderer& renderer)
{
    renderer.drawTexture(*m_texture, QRectF({}, m_size), color(), m_smoothing);
}

} // namespace dozu
