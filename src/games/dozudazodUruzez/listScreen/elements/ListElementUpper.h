#pragma once

#include "games/dozudazodUruzez/model/ListItem.h"
#include "platform/display/Sprite.h"
#include "platform/gestures/TransformGesture.h"

namespace dozu {

/// How much of a row view a set-up renews.
enum class RowUpdate {
    Full,
    /// After a list-wide change of mode, such as bulk delete; the view decides what that changes.
    Light,
};

/// The base of every pooled row view. A slot sets it up for a row, shows it and hands it the touches; points are
/// measured from the row's top left corner.
class ListElementUpper : public Sprite {
public:
    /// Shows `item`, which stands in row `no` of its list, at the given width.
    void setmeup(double width, ListItem item, int no = 0, RowUpdate casee = RowUpdate::Full);

    /// What the last set-up was given.
    double width() const override { return m_myWidth; }
    const ListItem& item() const { return m_item; }
    int rowNumber() const { return m_rowNumber; }

    /// The height that the row takes in its list.
    double height() const override = 0;

    /// Whether the view hangs in a slot.
    bool onStage() const { return parent() != nullptr; }

    virtual void pressed(QPointF /*point*/) {}
    virtual void unpressed(QPointF /*point*/) {}
    virtual void clicked(QPointF /*point*/) {}

    /// A view that takes horizontal drags is transforming from the first step it takes until `untransform`.
    virtual bool isTransforming() const { return false; }
    virtual void onTransform(const TransformGesture::Step& /*step*/) {}
    /// With `reset` the drag was cancelled, and the view does nothing but settle back.
    virtual void untransform(bool /*reset*/ = false) {}

protected:
    /// Lays the view out for `item()` and `width()`.
    virtual void layOut(RowUpdate casee) = 0;

private:
    ListItem m_item;
    double m_myWidth = 0;
    int m_rowNumber = 0;
};

using RowViewPtr = std::shared_ptr<ListElementUpper>;

} // namespace dozu
