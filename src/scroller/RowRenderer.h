#pragma once

#include "games/dozudazodUruzez/listScreen/elements/DragElement.h"
#include "platform/display/TextField.h"
#include "scroller/ListSetup.h"
#include "scroller/RowTable.h"

#include <map>

namespace dozu {

/// Shows the rows of a list that lie in its window. A slot keeps its row for as long as the row is near the window and
/// then serves another, so a frame costs the same however long the list is. The category of the top row sticks to the
/// top of the window, and the pull-to-refresh header hangs above the first row. Rows count from 0 here.
class RowRenderer : public Sprite {
public:
    /// A list pulled down this far downloads when it is let go.
    static constexpr double releaseDistance = DragElement::dragTrigger + 70;

    struct Hit {
        ListElement* slot;
        /// In the slot's coordinates.
        QPointF point;
    };

    RowRenderer(DozudazodUruzez& controller, ListSetup setup);

    double width() const override { return m_setup.window.width(); }
    double height() const override { return m_setup.window.height(); }
    double totalHeight() const { return m_rows.totalHeight(); }
    double maxScroll() const { return std::max(0.0, totalHeight() - height()); }
    int rowCount() const { return m_rows.count(); }
    double getElementPos(int row) const { return m_rows.top(row); }

    /// The content's y at the top of the window, in whole units. It shows at the next draw.
    double scrollY() const { return m_scrollY; }
    void setScrollY(double position);

    double slotWidth() const { return m_surveyor->width(); }
    /// To be followed by `reinit`, since rows may change their height with it.
    void setSlotWidth(double width);

    /// Measures the rows anew and answers the position that centres the selected row, else the last-played one.
    double reinit(int elementsNo, bool setsUpEveryRow);
    /// Has every pooled view of the list follow a change that concerns all rows.
    void updateAllElements(RowUpdate casee);

    /// The position that centres the item's row; 0 for an item that is not listed.
    double determineScrollPosForItem(const ListItem& item) const;
    /// The slot under a point of the content. The sticky header takes its own taps and hides what lies under it.
    std::optional<Hit> calculateCollectionStartIndex(QPointF point) const;

    /// Have the views of the page above or below the window made before an animation reaches them.
    void cachePageBefore() { cacheRows(m_scrollY - height(), m_scrollY); }
    void cachePageAhead() { cacheRows(m_scrollY + height(), m_scrollY + 2 * height()); }

    /// Draws the list at its present position.
    void render2();

    /// Null in a tablet column.
    DragElement* dragElement() const { return m_dragElement.get(); }

private:
    struct RowRange {
        int first = 0;
        int last = -1;

        bool operator==(const RowRange&) const = default;
    };

    double centringPosition(int row) const;
    void cacheRows(double fromY, double toY);

    RowRange rowsNearWindow() const;
    /// Trimming a pool may take a view out of its slot.
    bool hasLostView() const;
    void bindRows(bool setsUpAgain);
    void bindRow(int row, bool setsUpAgain);
    void placeSlots();
    ListElementPtr takeSpareSlot();
    void keepOnly(RowRange range);

    void followPull();
    void placeStickyHeader();

    ListSetup m_setup;
    RowTable m_rows;
    double m_scrollY = 0;
    double m_drawnScrollY = 0;
    /// Absent when the slots have to be bound whatever the position.
    std::optional<RowRange> m_drawnRows;

    /// Answers the questions about rows, and is never shown.
    ListElementPtr m_surveyor;
    std::map<int, ListElementPtr> m_boundSlots;
    std::vector<ListElementPtr> m_spareSlots;

    SpritePtr m_layer = add<Sprite>();
    SpritePtr m_slotLayer = m_layer->add<Sprite>();
    ListElementPtr m_stickyHeader;
    std::shared_ptr<DragElement> m_dragElement;
    TextFieldPtr m_noElementsText;
};

} // namespace dozu
