#pragma once

#include "platform/overlay/Filter.h"

#include <QImage>

namespace dozu {

/// Filters a premultiplied bitmap that has `scale` pixels to a unit and room for what the filter adds.
void applyFilter(QImage& bitmap, const Filter& filter, double scale);

/// The area that `filter` draws on around content that covers `area`.
QRectF filteredArea(const QRectF& area, const Filter& filter);

} // namespace dozu
