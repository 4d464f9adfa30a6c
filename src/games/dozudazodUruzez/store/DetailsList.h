#pragma once

#include "games/dozudazodUruzez/model/ListItem.h"

#include <array>

namespace dozu {

/// The rows of one puzzle's details. Its headers and detail rows are reused from one rebuild to the next.
class DetailsList {
public:
    DetailsList();

    void rebuild(const std::shared_ptr<APuzzleObject>& puzzle, const std::vector<PuzzleComment>& comments);
    const ListRows& rows() const { return m_infoSortedList; }

private:
    enum Section { Basic, Prize, Scores, Comments, SectionCount };

    std::array<std::shared_ptr<ACategoryObject>, SectionCount> m_infoElementsCategories;
    std::vector<std::shared_ptr<ABasicInfoObject>> m_infoElementsRepertoire;
    ListRows m_infos;
    ListRows m_infoSortedList;
};

} // namespace dozu
