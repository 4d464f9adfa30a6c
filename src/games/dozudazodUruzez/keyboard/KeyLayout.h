#pragma once

#include <QRectF>
#include <QString>

#include <optional>

/// The one table of the key field. Its picture, its hit mask and the places of its bubbles and highlights all come
/// from here, in the key field's unscaled coordinates.
namespace dozu::keyLayout {

enum class Arrangement { Qwerty, Qwertz };

/// The key field with the transparent margin around its panel.
inline constexpr QRectF field{0, 0, 868, 400};
inline constexpr QRectF panel{56, 14, 756, 386};
inline constexpr int letterCount = 26;

/// The letters of the keys, row by row.
QString letters(Arrangement arrangement);

QRectF letterKey(int index);
QRectF skipKey();
QRectF backspaceKey();

/// The letter key under a finger. Each key owns half of the gaps around it.
std::optional<int> letterKeyAt(QPointF point);

} // namespace dozu::keyLayout
