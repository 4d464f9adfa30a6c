#pragma once

#include "platform/display/DisplayObject.h"

namespace dozu {

class Texture;

/// The base of the overlay nodes: content drawn by `paint`. On screen it is painted at the device's resolution into
/// a texture of its own, and again only when the content or the scale changes.
class PaintedObject : public DisplayObject {
public:
    ~PaintedObject() override;

    QRectF boundsUnder(const QTransform& mapping) const override { return mapping.mapRect(contentBounds()); }
    void render(Renderer& renderer) override;

protected:
    PaintedObject();

    virtual QRectF contentBounds() const = 0;
    void contentChanged();

private:
    void repaint(QSizeF scale);

    std::shared_ptr<Texture> m_texture;
    /// What the texture shows: a local area, at these pixels per unit and with these filters.
    QRectF m_paintedArea;
    QSizeF m_paintedScale;
    std::vector<Filter> m_paintedFilters;
};

} // namespace dozu
