#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"
#include "platform/display/Quad.h"
#include "platform/gestures/TapGesture.h"
#include "platform/time/Timer.h"

namespace dozu {

class DozudazodUruzez;

/// The header of a group. In the puzzle and the constructor list a tap collapses or expands the group.
class ListDateElement : public ListElementUpper {
public:
    static constexpr double rowHeight = 49;

    /// The sticky header lies outside the scrolled rows, so it recognises its own taps.
    ListDateElement(DozudazodUruzez& controller, bool isSticky);

    double height() const override { return rowHeight; }

    void pressed(QPointF) override { m_pressed->setVisible(true); }
    void unpressed(QPointF) override { m_pressed->setVisible(false); }
    void clicked(QPointF point) override;

private:
    struct Shown {
        QString title;
        QString count;
        double width = 0;

        bool operator==(const Shown&) const = default;
    };

    void layOut(RowUpdate) override;

    DozudazodUruzez& m_controller;
    bool m_isSticky;
    Shown m_shown;
    std::shared_ptr<Quad> m_pressed;
    std::optional<TapGesture> m_tap;
    Timer m_tapTimer;
};

} // namespace dozu
