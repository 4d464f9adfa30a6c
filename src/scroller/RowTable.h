#pragma once

#include <optional>
#include <vector>

namespace dozu {

/// Where the rows of a list lie, one below the other from y 0. Rows count from 0.
class RowTable {
public:
    void append(double height, bool isCategory);
    /// Moves the rows below along.
    void setHeight(int row, double height);

    int count() const { return static_cast<int>(m_tops.size()) - 1; }
    double top(int row) const { return m_tops.at(row); }
    double height(int row) const { return top(row + 1) - top(row); }
    /// The sum of the heights, each cut to a whole unit.
    double totalHeight() const { return m_totalHeight; }

    /// The row that holds `y`; none above the first row and below the last.
    std::optional<int> rowAt(double y) const;
    /// The row that holds `y` or lies nearest to it, in a table that has rows.
    int nearestRow(double y) const;

    /// The nearest category at or above `row`, and the nearest one below it.
    std::optional<int> categoryOf(int row) const;
    std::optional<int> categoryAfter(int row) const;

private:
    /// Ends with the bottom of the last row.
    std::vector<double> m_tops{0};
    std::vector<int> m_categories;
    double m_totalHeight = 0;
};

} // namespace dozu
