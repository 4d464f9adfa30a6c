#pragma once

#include "games/dozudazodUruzez/model/ListItem.h"

#include <array>

namespace dozu {

/// The rows of one puzzle's details. Its headers and detail rows are reused from one rebuild to the next.
class DetailsList {
public:
    DetailsList();

    void rebuild(const std::shared_ptr<APuzzleObject>& puzzle, const std::vector<PuzzleComment>& comments);
    const ListRows& rows() const { return m_rows; }

private:
    enum Section { Basic, Prize, Scores, Comments, SectionCount };

    std::array<std::shared_ptr<ACategoryObject>, SectionCount> m_headers;
    std::vector<std::shared_ptr<ABasicInfoObject>> m_pool;
    ListRows m_notices;
    ListRows m_rows;
};

} // namespace dozu
