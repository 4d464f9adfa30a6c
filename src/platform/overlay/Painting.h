#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace dozu {

/// A premultiplied bitmap, all transparent, at least one pixel on each side.
QImage transparentBitmap(QSize size);

/// Paints the object with its children and filters at the best quality. `transform` stands in place of the object's
/// own; its alpha applies. Multiplying onto transparent pixels draws normally.
void drawInto(QImage& target, const DisplayObject& object, const QTransform& transform = {},
              BlendMode mode = BlendMode::Normal);

/// Paints a child of the painter's space as it stands: with its transform, alpha, blend mode and filters.
void paintChild(QPainter& painter, const DisplayObject& child);

/// The pixels `area` of the object's content under `transform`, filtered, but without the object's alpha.
QImage rasterize(const DisplayObject& object, const QTransform& transform, const QRect& area);

/// The area that `filters` draw on around content that covers `area`.
QRectF filteredArea(const QRectF& area, const std::vector<Filter>& filters);

/// The local area that painting covers, with the filters of the object and of its descendants.
QRectF paintedArea(const DisplayObject& object);

} // namespace dozu
