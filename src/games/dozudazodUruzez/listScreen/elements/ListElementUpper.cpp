/*
 * Sets a row view up, and forces a full layout when the item or the width differs from the last.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"

namespace dozu {

void ListElementUpper::setmeup(double width, ListItem item, int no, RowUpdate casee)
{
    const bool showsItAlready = item == m_item && width == m_myWidth;
    m_myWidth = width;
    m_item = std::move(item);
    m_rowNumber = no;
    layOut(showsItAlready ? casee : RowUpdate::Full);
}

} // namespace dozu
