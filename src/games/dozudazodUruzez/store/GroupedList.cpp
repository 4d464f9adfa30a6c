/*
 * Keeps the flat list of headers, records and notices, and derives the tablet list and letter
 * index from it. Both are worked out anew after a rebuild or a removal, because their positions
 * depend on the rows present.
 */
#include "games/dozudazodUruzez/store/GroupedList.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/store/FixedRows.h"
#include "games/dozudazodUruzez/store/Grouping.h"

namespace dozu {
namespace {

bool isRecord(const ListItem& row)
{
    return row.is<APuzzleObject>() || row.is<PuzzleProvider>();
}

} // namespace

GroupedList::GroupedList(ACategoryObject::Type headerType)
    : m_headerType(headerType)
    , m_infos(makeListNotices())
{
}

std::shared_ptr<ACategoryObject> GroupedList::placeHeader(const QString& label, double id)
{
    // A label met for the first time gets a null entry here, which is filled below.
    std::shared_ptr<ACategoryObject>& header = m_categoryObjects[label];
    if (!header)
        header = makeHeader(m_headerType, id, label);
    // A reused header still carries the id and count of the previous rebuild.
    header->id = id;
    header->noSubElements = 0;
    m_dateSortedList.emplace_back(header);
    return header;
}

void GroupedList::endList(bool withLetterIndex)
{
    append(m_dateSortedList, m_infos);
    adaptDateSorted2();
    // An index left standing would make removeRows renew it under an ordering that has none.
    m_alphabetLeiste.reset();
    if (withLetterIndex)
        reDoAlphabet();
}

void GroupedList::removeRows(const std::function<bool(const ListItem&)>& isLeaving)
{
    ListRows kept;
    for (const ListItem& row : m_dateSortedList) {
        if (isLeaving(row))
            continue;
        // A header directly below another shows that the upper one has lost its records, unless it
        // is collapsed and counts hidden ones. The notices' header does the same for the last
        // group.
        if (row.is<ACategoryObject>() && !kept.empty()) {
            if (const auto above = kept.back().as<ACategoryObject>(); above && above->noSubElements <= 0)
                kept.pop_back();
        }
        kept.push_back(row);
    }
    m_dateSortedList = std::move(kept);

    adaptDateSorted2();
    if (m_alphabetLeiste)
        reDoAlphabet();
}

void GroupedList::adaptDateSorted2()
{
    m_dateSortedList2.clear();
    if (ScreenMetrics::isHD)
        std::ranges::copy_if(m_dateSortedList, std::back_inserter(m_dateSortedList2), isRecord);
}

void GroupedList::reDoAlphabet()
{
    LetterIndex index;
    int recordsAbove = 0;
    for (int position = 0; position < rowsActList(); ++position) {
        const auto header = m_dateSortedList[position].as<ACategoryObject>();
        recordsAbove += isRecord(m_dateSortedList[position]);
        if (!header || header->type != m_headerType || header->category.isEmpty())
            continue;

        // Accented initials sort among the plain ones, so a letter can come back after another.
        const QString letter = initialOf(header->category);
        auto entry = std::ranges::find(index, letter, &LetterIndexEntry::letter);
        if (entry == index.end())
            entry = index.insert(entry, {letter, position});
        // The notices close the list, so a row follows each group header. With two records above,
        // the letter's first record is at 2 in the tablet list; a collapsed group sets no
        // position.
        if (ScreenMetrics::isHD && isRecord(m_dateSortedList[position + 1]))
            entry->tabletPosition = recordsAbove;
    }
    std::ranges::sort(index, std::less(),
                      [this](const LetterIndexEntry& entry) { return m_nameOrder.keyOf(entry.letter); });
    m_alphabetLeiste = std::move(index);
}

} // namespace dozu
