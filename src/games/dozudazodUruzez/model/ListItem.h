#pragma once

#include "games/dozudazodUruzez/model/ABasicInfoObject.h"
#include "games/dozudazodUruzez/model/ACategoryObject.h"
#include "games/dozudazodUruzez/model/AInfoObject.h"
#include "games/dozudazodUruzez/model/AOptionsObject.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/model/PuzzleProvider.h"

#include <variant>

namespace dozu {

/// One row of a list model, or none. Rows are compared by identity.
class ListItem {
public:
    ListItem() = default;

    template <typename Row>
    ListItem(std::shared_ptr<Row> row)
    {
        if (row)
            m_row = std::move(row);
    }

    explicit operator bool() const { return m_row.index() != 0; }

    template <typename Row>
    bool is() const
    {
        return std::holds_alternative<std::shared_ptr<Row>>(m_row);
    }

    /// Null when the row is of another kind.
    template <typename Row>
    std::shared_ptr<Row> as() const
    {
        return is<Row>() ? std::get<std::shared_ptr<Row>>(m_row) : nullptr;
    }

    bool operator==(const ListItem&) const = default;

private:
    std::variant<std::monostate, std::shared_ptr<ACategoryObject>, std::shared_ptr<AInfoObject>,
                 std::shared_ptr<ABasicInfoObject>, std::shared_ptr<APuzzleObject>, std::shared_ptr<PuzzleProvider>,
                 std::shared_ptr<AOptionsObject>>
        m_row;
};

using ListRows = std::vector<ListItem>;

/// Row `no`, counted from 1; none outside the list.
inline ListItem rowAt(const ListRows& rows, int no)
{
    return no >= 1 && no <= std::ssize(rows) ? rows[no - 1] : ListItem();
}

} // namespace dozu
