/*
 * Keeps the tops of the rows as running sums, with one entry more than there are rows, and finds
 * rows and categories in these sorted lists by binary search.
 */
#include "scroller/RowTable.h"

#include <algorithm>
#include <cmath>

namespace dozu {

void RowTable::append(double height, bool isCategory)
{
    if (isCategory)
        m_categories.push_back(count());
    m_tops.push_back(m_tops.back() + height);
    m_totalHeight += std::trunc(height);
}

void RowTable::setHeight(int row, double height)
{
    const double oldHeight = this->height(row);
    m_totalHeight += std::trunc(height) - std::trunc(oldHeight);
    // Runs to count() itself, since the last entry is the bottom of the list.
    for (int below = row + 1; below <= count(); ++below)
        m_tops[below] += height - oldHeight;
}

std::optional<int> RowTable::rowAt(double y) const
{
    return y >= 0 && y < m_tops.back() ? std::optional(nearestRow(y)) : std::nullopt;
}

int RowTable::nearestRow(double y) const
{
    // Finds the first top beyond y: with tops 0, 50 and 90, a y of 50 finds 90 and so gives row 1.
    // The clamp needs at least one row.
    const auto below = std::ranges::upper_bound(m_tops, y);
    return std::clamp(static_cast<int>(below - m_tops.begin()) - 1, 0, count() - 1);
}

std::optional<int> RowTable::categoryOf(int row) const
{
    const auto next = std::ranges::upper_bound(m_categories, row);
    return next == m_categories.begin() ? std::nullopt : std::optional(*std::prev(next));
}

std::optional<int> RowTable::categoryAfter(int row) const
{
    const auto next = std::ranges::upper_bound(m_categories, row);
    return next == m_categories.end() ? std::nullopt : std::optional(*next);
}

} // namespace dozu
