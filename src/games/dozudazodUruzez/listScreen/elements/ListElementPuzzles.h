#pragma once

#include "games/dozudazodUruzez/listScreen/elements/PooledListElement.h"

namespace dozu {

/// A slot of the puzzle list or, with `isIpad`, of the tablet's column of puzzle tiles. A puzzle's row in the list
/// can be swiped to the left, to bookmark or delete it.
class ListElementPuzzles : public PooledListElement {
public:
    explicit ListElementPuzzles(DozudazodUruzez& controller, bool isIpad = false);

    /// Closes the swiped row without animation.
    static void reinit();

    ListElementPtr makeHeaderSlot() const override;
    ListItem itemAt(int no) const override;
    bool iSecondSelect(int no) const override;
    bool isLastPlayed(int no) const override;
    void afterReinit() override { reinit(); }

    void pressed(QPointF point) override;
    void unpressed(QPointF point) override;
    void clicked(QPointF point) override;

    bool isTranforming() const override;
    void onTransform(const TransformGesture::Step& step) override;
    void untransform(bool reset = false) override;
    bool showsSwipe() const override;

private:
    Recipe contentRecipe(const ListItem& item, int no) const override;
    double contentHeight(const ListItem& item, int no) override;
    void afterBinding() override;
    /// From the slot's coordinates into those of its row, which a swipe has moved.
    QPointF inRow(QPointF point) const;

    bool m_isIpad;
    bool m_gestureActive = false;
};

} // namespace dozu
