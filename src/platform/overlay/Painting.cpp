/*
 * Paints display objects with their filters, alpha and blend modes into bitmaps. drawInto() and
 * paintChild() both lead to paintBlended(), which paints straight onto the target when it can and
 * otherwise has rasterize() make a separate bitmap that is blended in as one piece. paintedArea()
 * measures an object and its descendants with their filters, which bounds the size of that bitmap.
 */
#include "platform/overlay/Painting.h"

#include "platform/display/Sprite.h"
#include "platform/overlay/FilterEffects.h"

#include <QPainter>

#include <cmath>

namespace dozu {
namespace {

constexpr QPainter::RenderHints bestQuality =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

QPainter::CompositionMode compositionOf(BlendMode mode)
{
    switch (mode) {
    case BlendMode::None:
        return QPainter::CompositionMode_Source;
    case BlendMode::Multiply:
        return QPainter::CompositionMode_Multiply;
    case BlendMode::Erase:
        return QPainter::CompositionMode_DestinationOut;
    case BlendMode::Inherit:
    case BlendMode::Normal:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

double scaleOf(const QTransform& transform)
{
    // The determinant is the factor by which areas grow, so its root is a mean scale for both
    // axes: 2 across and 8 down give 4.
    return std::sqrt(std::abs(transform.determinant()));
}

/// The pixels around the content that its filters read: an inner edge comes from the emptiness beside it.
int filterMargin(const DisplayObject& object, double scale)
{
    double margin = 0;
    // The reaches add up because each filter works on the result of the one before. One filter
    // with distance 4 and blur 6 at scale 2 needs (4 + 6) * 2 = 20 pixels.
    for (const Filter& filter : object.filters())
        margin += std::visit([](const auto& kind) { return std::abs(kind.distance) + kind.blur; }, filter);
    return static_cast<int>(std::ceil(margin * scale));
}

/// Expects the painter in the object's local space.
void paintBlended(QPainter& painter, const DisplayObject& object, BlendMode mode)
{
    const QPainter::CompositionMode composition = compositionOf(mode);
    // Painting directly is right only when nothing has to apply to the object as a whole. With an
    // alpha below 1, overlapping parts would show through each other.
    if (object.filters().empty() && object.alpha() >= 1 && composition == QPainter::CompositionMode_SourceOver) {
        object.paint(painter);
        return;
    }

    const QTransform transform = painter.transform();
    // The area is in device pixels and cut to the viewport, so what lies outside costs no bitmap.
    // The transform is then reset, as rasterize() has already applied it.
    const QRect area = transform.mapRect(paintedArea(object)).toAlignedRect() & painter.viewport();
    if (area.isEmpty())
        return;
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * object.alpha());
    painter.setCompositionMode(composition);
    painter.drawImage(area.topLeft(), rasterize(object, transform, area));
}

} // namespace

QImage transparentBitmap(QSize size)
{
    QImage bitmap(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    return bitmap;
}

void drawInto(QImage& target, const DisplayObject& object, const QTransform& transform, BlendMode mode)
{
    QPainter painter(&target);
    painter.setRenderHints(bestQuality);
    painter.setTransform(transform);
    paintBlended(painter, object, mode);
}

void paintChild(QPainter& painter, const DisplayObject& child)
{
    if (!child.isVisible() || child.alpha() <= 0)
        return;
    painter.save();
    // `true` puts the child's transform on top of the one in place instead of replacing it.
    painter.setTransform(child.transform(), true);
    paintBlended(painter, child, child.blendMode());
    painter.restore();
}

QImage rasterize(const DisplayObject& object, const QTransform& transform, const QRect& area)
{
    const double scale = scaleOf(transform);
    const int margin = filterMargin(object, scale);
    const QRect padded = area.adjusted(-margin, -margin, margin, margin);

    QImage bitmap = transparentBitmap(padded.size());
    QPainter painter(&bitmap);
    painter.setRenderHints(bestQuality);
    // Moves the corner of the padded area to the bitmap's origin. If `area` starts at x = 10 and
    // the margin is 3, device column 7 becomes bitmap column 0.
    painter.setTransform(transform * QTransform::fromTranslate(-padded.x(), -padded.y()));
    object.paint(painter);
    // Painting has to be finished before the filters change the pixels of the same bitmap.
    painter.end();

    for (const Filter& filter : object.filters())
        applyFilter(bitmap, filter, scale);
    // The margin only fed the filters; cutting it off leaves exactly the pixels of `area`.
    return margin == 0 ? bitmap : bitmap.copy(margin, margin, area.width(), area.height());
}

QRectF filteredArea(const QRectF& area, const std::vector<Filter>& filters)
{
    QRectF result = area;
    for (const Filter& filter : filters)
        result = filteredArea(result, filter);
    return result;
}

QRectF paintedArea(const DisplayObject& object)
{
    QRectF area = object.localBounds();
    // Children are measured with their own filters, which can draw beyond their bounds, and then
    // mapped into this object's space. The object's filters come last, as they work on the content
    // with the children in it.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children())
            area |= child->transform().mapRect(paintedArea(*child));
    }
    return filteredArea(area, object.filters());
}

} // namespace dozu
