#pragma once

#include <QDate>

#include <optional>

namespace dozu {

/// One month on a six-week grid that starts on a Sunday, and the range of its cells that the user has selected.
/// Cells are numbered in reading order.
class CalendarMonth {
public:
    static constexpr int columns = 7;
    static constexpr int rows = 6;

    struct Range {
        int first;
        int last;

        bool operator==(const Range&) const = default;
    };

    /// The month in which `day` lies.
    explicit CalendarMonth(QDate day);

    QDate firstDay() const { return m_firstDay; }
    QDate dateOf(int cell) const;

    const std::optional<Range>& selection() const { return m_selection; }
    /// A touch outside the range widens it, one on an end shrinks it to that end, and one inside moves the end that
    /// was moved last.
    void touchdown(int cell);

private:
    QDate m_firstDay;
    std::optional<Range> m_selection;
    bool m_startMovedLast = false;
};

} // namespace dozu
