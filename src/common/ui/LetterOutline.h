#pragma once

#include <QFont>
#include <QPainterPath>

namespace dozu {

/// The outline of a sign, with the start of its baseline at the origin.
QPainterPath outlineOf(QChar sign, const QFont& font);

/// The outline of a letter around the origin. It is centred by its ink from side to side, and by the height of the
/// capitals, so that all letters share a baseline.
QPainterPath centredOutlineOf(QChar letter, const QFont& font);

} // namespace dozu
