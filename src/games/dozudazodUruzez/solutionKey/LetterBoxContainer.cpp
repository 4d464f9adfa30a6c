/*
 * Pairs item i with pooled box i throughout, so a box's index tells which square it stands for.
 * New items go through setItems to refresh, which fills the boxes and has the subclass arrange
 * them. A tap goes the other way, through itemAt to the board, and then refreshes the marks.
 */
#include "games/dozudazodUruzez/solutionKey/LetterBoxContainer.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/board/SearchTable.h"

namespace dozu {

LetterBoxContainer::LetterBoxContainer(DozudazodUruzez& controller, const LetterBoxElement::Style& style)
    : m_controller(controller)
    , m_style(style)
    , m_tap(*this, {.onRecognized = [this](QPointF location) { selectAt(globalToLocal(location)); }})
{
}

void LetterBoxContainer::setItems(LetterBoxItems items)
{
    m_items = std::move(items);
    while (m_infoboxElements.size() < m_items.size())
        m_infoboxElements.push_back(add<LetterBoxElement>(m_style));
    refresh();
}

void LetterBoxContainer::refresh()
{
    // Runs over the pool, not the items: when 12 items follow 15, the last three boxes must be
    // hidden.
    for (std::size_t i = 0; i < m_infoboxElements.size(); ++i) {
        const bool isUsed = i < m_items.size() && !m_items[i].isGap();
        box(i).setVisible(isUsed);
        if (isUsed)
            box(i).show(m_items[i]);
    }
    arrange();
}

DisplayObject* LetterBoxContainer::hitTest(QPointF point)
{
    return itemAt(point) ? this : nullptr;
}

std::optional<std::size_t> LetterBoxContainer::itemAt(QPointF point) const
{
    // Neighbours overlap, so on their shared edge the earlier box wins.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (box(i).isVisible() && box(i).myRect().contains(point))
            return i;
    }
    return std::nullopt;
}

void LetterBoxContainer::selectAt(QPointF point)
{
    const std::optional<std::size_t> tapped = itemAt(point);
    SearchTable* board = m_controller.searchTable();
    if (!tapped || !board || m_items[*tapped].selected)
        return;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i].selected = i == *tapped;

    board->select(m_items[*tapped].position, SearchTable::Force::None, false);
    refresh();
}

} // namespace dozu
