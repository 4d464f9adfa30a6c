/*
 * Maps the cells of a month's grid to dates and keeps the selected range ordered, with `first`
 * never above `last`.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/CalendarMonth.h"

namespace dozu {

CalendarMonth::CalendarMonth(QDate day)
    : m_firstDay(day.year(), day.month(), 1)
{
}

QDate CalendarMonth::dateOf(int cell) const
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder makes Sunday 0. If the 1st is a
    // Wednesday, cells 0 to 2 belong to the previous month and cell 3 is the 1st.
    const int daysOfPreviousMonth = m_firstDay.dayOfWeek() % columns;
    return m_firstDay.addDays(cell - daysOfPreviousMonth);
}

void CalendarMonth::touchdown(int cell)
{
    if (!m_selection) {
        m_selection = Range{cell, cell};
        m_startMovedLast = false;
        return;
    }
    auto& [first, last] = *m_selection;
    // With 10 to 14 selected, 8 moves the start, 20 moves the end, and 14 moves the start onto the
    // end.
    if (cell < first || cell == last)
        m_startMovedLast = true;
    else if (cell > last || cell == first)
        m_startMovedLast = false;
    (m_startMovedLast ? first : last) = cell;
}

} // namespace dozu
