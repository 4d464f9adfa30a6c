#pragma once

#include "games/dozudazodUruzez/model/TableCellState.h"

#include <QImage>

namespace dozu {

/// What a white square of a grid thumbnail shows of a saved game: a pen letter, a wrong one, or a pencil letter.
class GridElement {
public:
    explicit GridElement(const TableCellState& state);

    bool isBlank() const { return m_letter.isEmpty(); }
    bool isPencil() const { return m_isPencil; }
    bool isFault() const { return m_isFault; }

    /// The letter on a transparent square of so many pixels. Each look is drawn once and shared by all thumbnails.
    QImage letterPicture(int side) const;

private:
    QImage drawLetter(int side) const;

    QString m_letter;
    bool m_isPencil;
    bool m_isFault;
};

} // namespace dozu
