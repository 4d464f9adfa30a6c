#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/RowButton.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElement.h"
#include "platform/display/Quad.h"
#include "platform/events/Subscription.h"
#include "platform/tween/Tween.h"

namespace dozu {

class DozudazodUruzez;

/// The one puzzle row that is pulled to the left, and the buttons "Bookmark" and "Delete" that come out behind it.
/// Pulled far, "Delete" covers the other button, and letting go then deletes the puzzle. The swipe belongs to the
/// puzzle: it goes on while the row is scrolled away, and shows again in whichever slot takes it up.
class RowSwipe {
public:
    explicit RowSwipe(DozudazodUruzez& controller);

    /// Null while no row is swiped.
    const std::shared_ptr<APuzzleObject>& puzzle() const { return m_puzzle; }
    bool isShownIn(const ListElement& slot) const { return m_actions->parent() == &slot; }

    /// Shows the swipe in a slot that is bound to its puzzle, or begins one. `row` is the child that moves.
    void showIn(ListElement& slot, Sprite& row);
    /// Leaves the slot, whose row goes back to its place.
    void hide();
    /// Ends the swipe at once. A row that was let go of to be deleted is deleted all the same.
    void end();

    /// The finger has moved by `dx` design units.
    void drag(double dx);
    /// The row snaps open, closes or is deleted.
    void release();
    void close();

    /// Points are in the slot's coordinates. `press` and `click` tell whether a button was hit.
    bool press(QPointF point);
    void unpress();
    bool click(QPointF point);

private:
    ListElement* slot() const;
    RowButton* buttonAt(QPointF point);
    double bookmarkWidth() const;
    double armingDistance() const;

    void setOffset(double offset);
    void slideTo(double offset, std::function<void()> onFinish = {});
    void setArmed(bool armed);
    void layOut();
    void toggleBookmark();
    void erase();

    DozudazodUruzez& m_controller;
    SpritePtr m_actions = std::make_shared<Sprite>();
    RowButton m_bookmark;
    RowButton m_erase;
    /// The width that both buttons have on an open row.
    double m_buttonWidth;

    std::shared_ptr<APuzzleObject> m_puzzle;
    int m_rowNumber = 0;
    /// A child of `slot()`.
    Sprite* m_row = nullptr;
    double m_rowWidth = 0;
    /// Never positive.
    double m_offset = 0;
    double m_lastOffsetX = 0;
    bool m_isArmed = false;
    bool m_isDeleting = false;
    /// How far "Delete" has moved over "Bookmark", from 0 to 1.
    double m_cover = 0;
    Tween m_slide;
    Tween m_covering;
    Subscriptions m_interruptedDeletions;
};

} // namespace dozu
