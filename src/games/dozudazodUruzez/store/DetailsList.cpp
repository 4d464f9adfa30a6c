/*
 * Lays out the rows of one puzzle's details, each section being a header followed by its detail
 * rows, with the closing notices last. Headers and notices are made once in the constructor, while
 * detail rows come from a pool that rebuild overwrites in place.
 */
#include "games/dozudazodUruzez/store/DetailsList.h"

#include "games/dozudazodUruzez/store/FixedRows.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {

DetailsList::DetailsList()
    : m_infos(makeDetailsNotices())
{
    // The position in Section picks both the header id and the text entry, so reordering that enum
    // changes both.
    constexpr std::array<int, SectionCount> headerIds{1, 2, 3, 6};
    for (int section = 0; section < SectionCount; ++section) {
        m_infoElementsCategories[section] = makeHeader(ACategoryObject::Type::PuzzleInfos, headerIds[section],
                                                       TextHandler::text("optionsCategoryText", section));
    }
}

void DetailsList::rebuild(const std::shared_ptr<APuzzleObject>& puzzle, const std::vector<PuzzleComment>& comments)
{
    using Type = ABasicInfoObject::Type;
    int details = 0;
    const auto addDetail = [&](Type type, const PuzzleComment& comment = {}) {
        // The pool grows only when every row in it is already used by this rebuild.
        if (details == std::ssize(m_infoElementsRepertoire))
            m_infoElementsRepertoire.push_back(std::make_shared<ABasicInfoObject>());
        const auto& row = m_infoElementsRepertoire[details++];
        *row = {details, type, comment, puzzle};
        m_infoSortedList.emplace_back(row);
    };

    m_infoSortedList.assign({m_infoElementsCategories[Basic]});
    addDetail(Type::Basic);
    if (puzzle->prizedraw()) {
        m_infoSortedList.emplace_back(m_infoElementsCategories[Prize]);
        addDetail(Type::Prize);
    }
    if (!puzzle->imported()) {
        m_infoSortedList.emplace_back(m_infoElementsCategories[Scores]);
        addDetail(Type::Score1);
        addDetail(Type::Score2);
    }
    if (puzzle->noComments() > 0) {
        m_infoSortedList.emplace_back(m_infoElementsCategories[Comments]);
        for (const PuzzleComment& comment : comments)
            addDetail(Type::Comment, comment);
    }
    append(m_infoSortedList, m_infos);
}

} // namespace dozu
