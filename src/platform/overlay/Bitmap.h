#pragma once

#include "platform/overlay/PaintedObject.h"

#include <QImage>

namespace dozu {

/// Pixels in memory, one to a local unit.
class Bitmap : public PaintedObject {
public:
    explicit Bitmap(QImage image, bool smoothing = true);

    const QImage& image() const { return m_image; }
    void setImage(QImage image);

    void paint(QPainter& painter) const override;

protected:
    QRectF contentBounds() const override { return m_image.rect(); }

private:
    QImage m_image;
    bool m_smoothing;
};

/// A premultiplied bitmap, all transparent, at least one pixel on each side.
QImage transparentBitmap(QSize size);

/// Paints the object with its children and filters at the best quality. `transform` stands in place of the object's
/// own; its alpha applies. Multiplying onto transparent pixels draws normally.
void drawInto(QImage& target, const DisplayObject& object, const QTransform& transform = {},
              BlendMode mode = BlendMode::Normal);

/// The area that `filters` draw on around content that covers `area`.
QRectF filteredArea(const QRectF& area, const std::vector<Filter>& filters);

} // namespace dozu
