#pragma once

#include "games/dozudazodUruzez/model/IContentElement.h"

#include <QPoint>

#include <memory>
#include <vector>

namespace dozu {

/// One clue of the puzzle in play with its place in the grid. Words are shared and compared by identity.
class Word : public IContentElement {
public:
    Word(int x, int y, QString info, int no, QString text, bool across, int length)
        : m_start(x, y)
        , m_info(std::move(info))
        , m_no(no)
        , m_text(std::move(text))
        , m_across(across)
        , m_length(length)
    {
    }

    /// The column and the row of the first square, from 0.
    int x() const { return m_start.x(); }
    int y() const { return m_start.y(); }
    const QString& info() const override { return m_info; }
    int no() const override { return m_no; }
    /// The answer in capitals; "#" when the puzzle carries no solution. It may be shorter than `length`.
    const QString& text() const { return m_text; }
    bool across() const { return m_across; }
    /// The number of squares.
    int length() const { return m_length; }

    /// The square at `index`, from 0.
    QPoint square(int index) const { return m_start + (m_across ? QPoint(index, 0) : QPoint(0, index)); }

private:
    QPoint m_start;
    QString m_info;
    int m_no;
    QString m_text;
    bool m_across;
    int m_length;
};

using WordList = std::vector<std::shared_ptr<const Word>>;

} // namespace dozu
