/*
 * Records figures, each a path with its brush and pen, and replays them in the order they were
 * added. The helpers for rectangles, circles and lines build a path and hand it to drawPath(),
 * which stores it, widens the bounds and reports the change.
 */
#include "platform/overlay/Shape.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace dozu {

QColor rgba(QRgb color, double alpha)
{
    // This constructor ignores the top byte of `color`, so the opacity comes from `alpha` alone.
    QColor result(color);
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

void Shape::drawPath(const QPainterPath& path, const QBrush& fill, const QPen& outline)
{
    m_bounds |= path.boundingRect();
    // An outline straddles its path: a pen 4 wide around a 10 by 10 rectangle reaches 2 beyond
    // each side, which makes the bounds 14 by 14.
    if (outline.style() != Qt::NoPen)
        m_bounds |= QPainterPathStroker(outline).createStroke(path).boundingRect();
    m_figures.push_back({path, fill, outline});
    contentChanged();
}

void Shape::drawRect(const QRectF& rect, const QBrush& fill, const QPen& outline)
{
    drawRoundRect(rect, 0, fill, outline);
}

void Shape::drawRoundRect(const QRectF& rect, double radius, const QBrush& fill, const QPen& outline)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    drawPath(path, fill, outline);
}

void Shape::drawCircle(QPointF centre, double radius, const QBrush& fill, const QPen& outline)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    drawPath(path, fill, outline);
}

void Shape::drawLine(QPointF from, QPointF to, const QPen& pen)
{
    QPainterPath path(from);
    path.lineTo(to);
    drawPath(path, Qt::NoBrush, pen);
}

void Shape::clear()
{
    m_figures.clear();
    // The bounds otherwise only grow, so they have to be reset along with the figures.
    m_bounds = {};
    contentChanged();
}

void Shape::paint(QPainter& painter) const
{
    painter.save();
    for (const Figure& figure : m_figures) {
        painter.setBrush(figure.fill);
        painter.setPen(figure.outline);
        painter.drawPath(figure.path);
    }
    painter.restore();
}

QRectF Shape::contentBounds() const
{
    return m_bounds;
}

} // namespace dozu
