/*
 * Gives a node a plain rectangle from its local origin, which serves as drawn area and, through
 * `boundsUnder`, as bounds and touch area.
 */
#include "platform/display/Quad.h"

#include "platform/gpu/Renderer.h"

namespace dozu {

Quad::Quad(double width, double height, QRgb color)
    : m_size(width, height)
    , m_color(color)
{
}

void Quad::setColor(QRgb color)
{
    if (std::exchange(m_color, color) != color)
        invalidate();
}

QRectF Quad::boundsUnder(const QTransform& mapping) const
{
    return mapping.mapRect(QRectF({}, m_size));
}

void Quad::render(Renderer& renderer)
{
    renderer.fill(QRectF({}, m_size), m_color);
}

} // namespace dozu
