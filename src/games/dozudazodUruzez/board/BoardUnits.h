#pragma once

#include "games/dozudazodUruzez/board/rules/Grid.h"

#include <QRectF>

#include <algorithm>

/// The grid's own coordinates. Their origin is the outer corner of the grid's outline.
namespace dozu::boardUnits {

inline constexpr double lineWidth = 4.5;

inline QSizeF sizeOf(const Grid& grid)
{
    return QSizeF(grid.width(), grid.height()) * TableCell::size + QSizeF(lineWidth, lineWidth);
}

/// A square reaches to the middle of the lines around it.
inline QRectF rectOf(QPoint square)
{
    return {QPointF(square) * TableCell::size + QPointF(lineWidth, lineWidth) / 2,
            QSizeF(TableCell::size, TableCell::size)};
}

/// The outline on the left and at the top counts towards the first column and row.
inline QPoint squareAt(QPointF point)
{
    const auto indexAt = [](double place) {
        return static_cast<int>(std::max(0.0, place - lineWidth / 2) / TableCell::size);
    };
    return {indexAt(point.x()), indexAt(point.y())};
}

} // namespace dozu::boardUnits
