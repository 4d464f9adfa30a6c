/*
 * Gives puzzle and constructor views their press highlight and coloured mark. A subclass calls
 * `beginLayout`, adds its parts and mark areas, then calls `endLayout`, which relies on `height()`
 * being final by then.
 */
#include "games/dozudazodUruzez/listScreen/elements/RecordView.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"
#include "games/dozudazodUruzez/listScreen/elements/RowMarks.h"

namespace dozu {
namespace {

constexpr double pressedAlpha = 0.22;

} // namespace

RecordView::RecordView(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_pressed(rows::makeHighlight(pressedAlpha))
{
}

ListScreen1& RecordView::listScreen() const
{
    return *m_controller.listview();
}

void RecordView::addMarkArea(const QRectF& area)
{
    m_markAreas.push_back(add<Quad>(area.width(), area.height()));
    m_markAreas.back()->setPosition(area.topLeft());
}

void RecordView::beginLayout()
{
    removeChildren();
    // The old areas are off the view now and must not be coloured any more.
    m_markAreas.clear();
}

void RecordView::endLayout()
{
    m_pressed->setSize(width(), height());
    addChild(m_pressed);

    EventDispatcher& record = puzzle() ? static_cast<EventDispatcher&>(*puzzle()) : *provider();
    // This replaces the subscription to the record that the view showed before.
    m_selectChanged = record.listen(RecordEvent::selectChanged, [this] { updateMark(); });
    updateMark();
}

void RecordView::togglePuzzleSelection()
{
    puzzle()->setSecondSelect(!puzzle()->secondSelect());
    // The mark for the puzzle played last outranks the selection, so it would hide the change if
    // it stayed.
    puzzle()->setIsLastPlayer(false);
}

void RecordView::updateMark()
{
    // This is more than a query: claiming a mark can take it from another record.
    m_mark = puzzle() ? claimMark(puzzle(), m_controller) : claimMark(provider(), m_controller);
    for (const auto& area : m_markAreas) {
        area->setVisible(m_mark.has_value());
        if (m_mark)
            area->setColor(*m_mark);
    }
}

} // namespace dozu
