#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

/// The Across and the Down heading of the clue overview. Each rides above its first row and sticks below the top bar,
/// until the Down band pushes the Across band out.
class ClueBands : public Sprite {
public:
    static constexpr double bandHeight = 62;

    /// `topBarHeight` is that of the bar's picture.
    explicit ClueBands(double topBarHeight);

    /// Where the first row stands while the list is at its top.
    double startY() const { return m_startY; }

    /// Takes the places on the screen of the first row of each direction. A direction without rows has no band.
    void follow(std::optional<double> firstAcrossRow, std::optional<double> firstDownRow);

    const DisplayObject& acrossBand() const { return *m_acrossBand; }
    const DisplayObject& downBand() const { return *m_downBand; }
    /// How far the Across band has been pushed down from its sticking place; negative when it is pushed up.
    double acrossDisplacement() const;

private:
    SpritePtr addBand(const QString& textKey);
    static double placeAbove(double row);

    double m_startY;
    SpritePtr m_acrossBand = addBand("acrossLong");
    SpritePtr m_downBand = addBand("downLong");
};

} // namespace dozu
