#pragma once

#include "games/dozudazodUruzez/model/ListItem.h"
#include "games/dozudazodUruzez/store/NameOrder.h"

#include <QHash>

#include <optional>

namespace dozu {

enum class SortDirection { DESC, ASC };

/// One letter of the letter index. Positions count from 0.
struct LetterIndexEntry {
    QString letter;
    /// Of the letter's first header in the flat list.
    int position = 0;
    /// Of a record under that letter in the tablet list; -1 when there is none.
    int tabletPosition = -1;

    bool operator==(const LetterIndexEntry&) const = default;
};

using LetterIndex = std::vector<LetterIndexEntry>;

/// What the puzzle list and the constructor list share: a flat list of headers, records and notices, on tablets a
/// second list of its records alone, and a letter index. Rows are numbered from 1.
class GroupedList {
public:
    virtual ~GroupedList() = default;

    /// Takes effect at the next re-sort.
    SortDirection sorting() const { return m_sorting; }
    void setSorting(SortDirection direction) { m_sorting = direction; }

    virtual ListItem getListItem(int no) const { return rowAt(m_dateSortedList, no); }
    int rowsActList() const { return static_cast<int>(m_dateSortedList.size()); }
    ListItem getListItemIPAD(int no) const { return rowAt(m_dateSortedList2, no); }
    int rowsActList2() const { return static_cast<int>(m_dateSortedList2.size()); }

    /// Present only under the alphabetic ordering; always from A to Z.
    const std::optional<LetterIndex>& alphabetLeiste() const { return m_alphabetLeiste; }

protected:
    explicit GroupedList(ACategoryObject::Type headerType);

    const ListRows& dateSortedList() const { return m_dateSortedList; }
    NameOrder& nameOrder() { return m_nameOrder; }

    /// A rebuild is `beginList`, any number of headers and groups, and `endList`.
    void beginList() { m_dateSortedList.clear(); }
    /// There is one header for each label, so its collapsed state outlasts every rebuild.
    std::shared_ptr<ACategoryObject> placeHeader(const QString& label, double id);
    void endList(bool withLetterIndex);

    template <typename Group>
    void placeGroup(Group group)
    {
        const auto header = placeHeader(group.label, group.id);
        for (auto& record : group.records) {
            record->setCategory(header);
            if (header->isCollapsed)
                ++header->noSubElements;
            else
                m_dateSortedList.emplace_back(std::move(record));
        }
    }

    /// Takes rows out of the lists in place, along with every header that is left without records.
    void removeRows(const std::function<bool(const ListItem&)>& isLeaving);

private:
    void adaptDateSorted2();
    void reDoAlphabet();

    ACategoryObject::Type m_headerType;
    SortDirection m_sorting = SortDirection::DESC;
    ListRows m_dateSortedList;
    ListRows m_dateSortedList2;
    std::optional<LetterIndex> m_alphabetLeiste;
    QHash<QString, std::shared_ptr<ACategoryObject>> m_categoryObjects;
    ListRows m_infos;
    NameOrder m_nameOrder;
};

} // namespace dozu
