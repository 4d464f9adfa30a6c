/*
 * Derives the key rectangles from one grid of ten columns and three rows, with a gap cut from each
 * cell. A letter's position in letters() is also its index for letterKey() and the result of
 * letterKeyAt(), so the three must keep the same row-by-row order.
 */
#include "games/dozudazodUruzez/keyboard/KeyLayout.h"

#include <array>
#include <stdexcept>

namespace dozu::keyLayout {
namespace {

struct Row {
    int letters;
    /// In key widths.
    double indent;
};

constexpr std::array<Row, 3> rows{{{10, 0}, {9, 0.5}, {7, 1.5}}};
constexpr int columns = 10;
constexpr int lastRow = 2;
constexpr QSizeF pitch{74, 91};
constexpr QMarginsF halfGap{3.5, 5, 3.5, 5};
// Centres the ten columns on the panel: 434 - 10 * 74 / 2 puts the first cell at x = 64.
constexpr QPointF firstCell{panel.center().x() - columns * pitch.width() / 2, 37};

QRectF key(int row, double column, double span = 1)
{
    const QPointF corner = firstCell + QPointF(column * pitch.width(), row * pitch.height());
    return QRectF(corner, QSizeF(span * pitch.width(), pitch.height())).marginsRemoved(halfGap);
}

} // namespace

QString letters(Arrangement arrangement)
{
    return arrangement == Arrangement::Qwertz ? "QWERTZUIOPASDFGHJKLYXCVBNM" : "QWERTYUIOPASDFGHJKLZXCVBNM";
}

QRectF letterKey(int index)
{
    // Index 12 passes the ten keys of the first row and becomes 2 in the second, which is column
    // 2.5.
    for (int row = 0; row <= lastRow; ++row) {
        if (index < rows[row].letters)
            return key(row, rows[row].indent + index);
        index -= rows[row].letters;
    }
    throw std::out_of_range("There is no such letter key");
}

QRectF skipKey()
{
    return key(lastRow, 0, rows[lastRow].indent);
}

QRectF backspaceKey()
{
    // The 1.5 widths left over at each end of the last row hold the two command keys: 1.5 + 7 +
    // 1.5 = 10 columns.
    return key(lastRow, columns - rows[lastRow].indent, rows[lastRow].indent);
}

std::optional<int> letterKeyAt(QPointF point)
{
    for (int index = 0; index < letterCount; ++index) {
        // Adding halfGap restores the full cell, so neighbours in a row meet without a dead strip;
        // on a shared edge the lower index wins.
        if (letterKey(index).marginsAdded(halfGap).contains(point))
            return index;
    }
    return std::nullopt;
}

} // namespace dozu::keyLayout
