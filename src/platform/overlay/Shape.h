#pragma once

#include "platform/overlay/PaintedObject.h"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>

namespace dozu {

/// The colour 0xRRGGBB at an opacity from 0 to 1.
QColor rgba(QRgb color, double alpha = 1);

/// Vector drawing: paths with solid or gradient fills and outlines. The bounds include the outlines.
class Shape : public PaintedObject {
public:
    void drawPath(const QPainterPath& path, const QBrush& fill, const QPen& outline = Qt::NoPen);
    void drawRect(const QRectF& rect, const QBrush& fill, const QPen& outline = Qt::NoPen);
    void drawRoundRect(const QRectF& rect, double radius, const QBrush& fill, const QPen& outline = Qt::NoPen);
    void drawCircle(QPointF centre, double radius, const QBrush& fill, const QPen& outline = Qt::NoPen);
    void drawLine(QPointF from, QPointF to, const QPen& pen);
    void clear();

    void paint(QPainter& painter) const override;

protected:
    QRectF contentBounds() const override;

private:
    struct Figure {
        QPainterPath path;
        QBrush fill;
        QPen outline;
    };

    std::vector<Figure> m_figures;
    QRectF m_bounds;
};

} // namespace dozu
