#pragma once

#include "common/ui/RowsWrapper.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"

namespace dozu {

/// A slot of a virtual list, as the scroller sees it: it is bound to whichever row is near the window. Rows are
/// numbered from 1. Any slot answers the questions about a row `no` for its whole list, without being bound to it.
class ListElement : public RowsWrapper {
public:
    /// A new slot for the sticky header of this slot's list.
    virtual std::shared_ptr<ListElement> makeHeaderSlot() const = 0;

    /// None outside the list.
    virtual ListItem itemAt(int no) const = 0;
    bool isACategory(int no) const { return itemAt(no).is<ACategoryObject>(); }
    /// A list that is built anew centres its `iSecondSelect` row, else its `isLastPlayed` row.
    virtual bool iSecondSelect(int /*no*/) const { return false; }
    virtual bool isLastPlayed(int /*no*/) const { return false; }
    virtual double giveMeHeight(int no) = 0;
    double giveMeWidth() const { return m_width; }
    static constexpr double giveMeMinHeight() { return 50; }

    /// Whether a view of the row is pooled.
    virtual bool isLoaded(int /*no*/) const { return false; }
    /// Sets the pooled view of a record's row up again.
    virtual void updateLoaded(int /*no*/, RowUpdate /*casee*/) {}
    /// Frees a few pooled views when there are many, never the one that hangs in `regard`, which may be null.
    virtual void disposeOld(const ListElement* /*regard*/) {}
    /// Called on the first slot after its list was re-initialised.
    virtual void afterReinit() {}

    /// Binds the slot to row `no`; a number outside the list empties it. `invalidnumbers` sets a pooled view up
    /// again, and `addnew` binds the slot as its list's sticky header.
    virtual void setNewNumber(int no, bool invalidnumbers = false, bool addnew = false,
                              RowUpdate casee = RowUpdate::Full) = 0;
    /// 0 before the first binding, -1 after another slot took the view.
    int myNo() const { return m_myNo; }
    /// The bound item.
    const ListItem& myPuzzle() const { return m_myPuzzle; }
    bool isCategory() const { return m_myPuzzle.is<ACategoryObject>(); }

    double width() const override { return m_width; }
    /// A bound slot lays its row out again.
    void setWidth(double width) override;
    /// Of the bound row; for an empty slot that of the row it showed last.
    double height() const override { return m_height; }

    /// Points are measured from the slot's top left corner.
    virtual void pressed(QPointF /*point*/) {}
    virtual void unpressed(QPointF /*point*/) {}
    virtual void clicked(QPointF /*point*/) {}

    /// While true, the steps of a drag go to the slot and the list stands still.
    virtual bool isTranforming() const { return false; }
    /// Takes the step as the recogniser reports it, in stage pixels.
    virtual void onTransform(const TransformGesture::Step& /*step*/) {}
    /// The drag has ended. With `reset` it was cancelled or another slot was touched: a swiped row closes and nothing
    /// is done.
    virtual void untransform(bool /*reset*/ = false) {}
    /// Whether the slot shows a swiped row, open or moving. `afterReinit` ends that.
    virtual bool showsSwipe() const { return false; }

protected:
    void setBinding(int no, ListItem item);
    void setMeasuredHeight(double height) { m_height = height; }

private:
    ListItem m_myPuzzle;
    int m_myNo = 0;
    double m_width = 0;
    double m_height = giveMeMinHeight();
};

using ListElementPtr = std::shared_ptr<ListElement>;

} // namespace dozu
