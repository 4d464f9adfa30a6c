#pragma once

#include "platform/display/DisplayObject.h"

#include <QRgb>

namespace dozu {

/// A rectangle of one colour (0xRRGGBB, as everywhere in the display tree).
class Quad : public DisplayObject {
public:
    Quad(double width, double height, QRgb color = 0xFFFFFF);

    QRgb color() const { return m_color; }
    void setColor(QRgb color);

    QRectF boundsUnder(const QTransform& mapping) const override;
    void render(Renderer& renderer) override;

protected:
    QSizeF m_size;

private:
    QRgb m_color;
};

} // namespace dozu
