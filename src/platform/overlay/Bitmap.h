/*
 * A painted object that covers one local unit per image pixel and keeps a texture as a cache of
 * its image.
 */
#pragma once

#include "platform/overlay/PaintedObject.h"
#include "platform/overlay/Painting.h"

#include <QImage>

namespace dozu {

/// Pixels in memory, one to a local unit.
class Bitmap : public PaintedObject {
public:
    explicit Bitmap(QImage image, bool smoothing = true);

    const QImage& image() const { return m_image; }
    void setImage(QImage image);

    void render(Renderer& renderer) override;
    void paint(QPainter& painter) const override;

protected:
    QRectF contentBounds() const override { return m_image.rect(); }

private:
    QImage m_image;
    bool m_smoothing;
    // Null until the first unfiltered `render`, and again after each `setImage`.
    std::shared_ptr<Texture> m_imageTexture;
};

} // namespace dozu
