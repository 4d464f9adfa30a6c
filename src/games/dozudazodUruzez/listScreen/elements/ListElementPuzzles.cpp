/*
 * Ties the slots of the puzzle list and of the tablet's tile column to their data and views, and
 * lets list rows be swiped. The pool and the single swipe are shared by the class, so at most one
 * puzzle is swiped at a time. Touches go to the swipe first if it is shown in this slot, and to
 * the row if it declines them. Binding a slot to another item has to bring the swipe along or take
 * it off.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementPuzzles.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic2.h"
#include "games/dozudazodUruzez/listScreen/elements/RowSwipe.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

struct Shared {
    /// The second list holds the tiles.
    RowPool pool{{.limit = 80, .amount = 20}, {.limit = 33, .amount = 10}};
    /// Made with the first slot.
    std::optional<RowSwipe> swipe;
};

ClassWide<Shared> shared;

RowSwipe& swipe()
{
    // Valid only once a slot exists, as the constructor makes the swipe.
    return *shared->swipe;
}

} // namespace

ListElementPuzzles::ListElementPuzzles(DozudazodUruzez& controller, bool isIpad)
    : PooledListElement(controller, shared->pool)
    , m_isIpad(isIpad)
{
    if (!shared->swipe)
        shared->swipe.emplace(controller);
}

void ListElementPuzzles::reinit()
{
    // Static, so it may be called before the first slot has made the swipe.
    if (shared->swipe)
        swipe().end();
}

ListElementPtr ListElementPuzzles::makeHeaderSlot() const
{
    return std::make_shared<ListElementPuzzles>(controller());
}

ListItem ListElementPuzzles::itemAt(int no) const
{
    const PuzzleHandler& store = controller().puzzleHandler();
    return m_isIpad ? store.getListItemIPAD(no) : store.getListItem(no);
}

bool ListElementPuzzles::iSecondSelect(int no) const
{
    const auto puzzle = itemAt(no).as<APuzzleObject>();
    return puzzle && puzzle->secondSelect();
}

bool ListElementPuzzles::isLastPlayed(int no) const
{
    const auto puzzle = itemAt(no).as<APuzzleObject>();
    return puzzle && puzzle->isLastPlayer();
}

void ListElementPuzzles::pressed(QPointF point)
{
    if (!showsSwipe() || !swipe().press(point))
        PooledListElement::pressed(inRow(point));
}

void ListElementPuzzles::unpressed(QPointF point)
{
    // Either may have taken the press, so both are told of its end.
    if (showsSwipe())
        swipe().unpress();
    PooledListElement::unpressed(inRow(point));
}

void ListElementPuzzles::clicked(QPointF point)
{
    if (!showsSwipe() || !swipe().click(point))
        PooledListElement::clicked(inRow(point));
}

bool ListElementPuzzles::isTranforming() const
{
    return m_gestureActive && showsSwipe();
}

void ListElementPuzzles::onTransform(const TransformGesture::Step& step)
{
    if (m_isIpad || !myPuzzle().is<APuzzleObject>())
        return;
    // While another puzzle is swiped, a drag here only closes that one; a later step can then open
    // this row.
    if (!showsSwipe()) {
        if (swipe().puzzle())
            return swipe().close();
        swipe().showIn(*this, container());
    }
    m_gestureActive = true;
    // The offset is a distance, so the slot's own position has to cancel out: if it maps to x -70
    // and the origin to -100, the drag is 30.
    swipe().drag((globalToLocal(step.offset) - globalToLocal({})).x());
}

void ListElementPuzzles::untransform(bool reset)
{
    // Cleared even if the swipe is no longer shown here, so that no drag stays active.
    const bool wasDragged = std::exchange(m_gestureActive, false);
    if (!showsSwipe())
        return;
    if (reset)
        swipe().close();
    else if (wasDragged)
        swipe().release();
}

bool ListElementPuzzles::showsSwipe() const
{
    return swipe().isShownIn(*this);
}

PooledListElement::Recipe ListElementPuzzles::contentRecipe(const ListItem& item, int /*no*/) const
{
    const double id = item.as<APuzzleObject>()->id();
    if (m_isIpad)
        return recipeOf<ListElementBasic2>(RowPool::key("basic2", {id}), RowPool::TrimList::Second);
    return recipeOf<ListElementBasic>(RowPool::key("basic", {id}));
}

double ListElementPuzzles::contentHeight(const ListItem& item, int /*no*/)
{
    return m_isIpad ? RecordTile::tileHeight : ListElementBasic::giveMeHeight(*item.as<APuzzleObject>());
}

void ListElementPuzzles::afterBinding()
{
    if (m_isIpad)
        return;
    // The swiped puzzle may turn up in a different slot, and the swipe follows it. The first test
    // keeps an empty slot from matching a swipe without a puzzle.
    if (myPuzzle() && myPuzzle() == ListItem(swipe().puzzle())) {
        swipe().showIn(*this, container());
        return;
    }
    // A row that loses its slot under the finger was not let go, so it is not deleted.
    if (isTranforming())
        swipe().close();
    // This slot now holds another item, on which the swipe must not stay.
    if (showsSwipe())
        swipe().hide();
    m_gestureActive = false;
}

QPointF ListElementPuzzles::inRow(QPointF point) const
{
    // With the row swiped to x -80, a touch at 100 in the slot is at 180 in the row.
    return point - container().position();
}

} // namespace dozu
