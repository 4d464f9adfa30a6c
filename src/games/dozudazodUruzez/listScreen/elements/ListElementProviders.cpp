/*
 * Ties the slots of the constructor list and of the tablet's tile column to their data and views.
 * One flag picks the store's list, the view class and the height, while both kinds of slot draw
 * their views from one pool shared by the class.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementProviders.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasicProviders.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasicProviders2.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

struct Views {
    /// The second list holds the tiles.
    RowPool pool{{.limit = 30, .amount = 10}, {.limit = 11, .amount = 2}};
};

ClassWide<Views> views;

} // namespace

ListElementProviders::ListElementProviders(DozudazodUruzez& controller, bool isIpad)
    : PooledListElement(controller, views->pool)
    , m_isIpad(isIpad)
{
}

ListElementPtr ListElementProviders::makeHeaderSlot() const
{
    // Leaves out the tablet flag, so a header slot is of the list kind even when a tile slot makes
    // it.
    return std::make_shared<ListElementProviders>(controller());
}

ListItem ListElementProviders::itemAt(int no) const
{
    const ProviderHandler& store = controller().puzzleProvider();
    return m_isIpad ? store.getListItemIPAD(no) : store.getListItem(no);
}

bool ListElementProviders::isLastPlayed(int no) const
{
    // Gives null for an item that is no constructor, such as a header.
    const auto provider = itemAt(no).as<PuzzleProvider>();
    return provider && provider->secondSelect();
}

PooledListElement::Recipe ListElementProviders::contentRecipe(const ListItem& item, int /*no*/) const
{
    const double id = item.as<PuzzleProvider>()->id();
    // The two prefixes keep a constructor's row and tile apart in the shared pool, where both use
    // the same id.
    if (m_isIpad)
        return recipeOf<ListElementBasicProviders2>(RowPool::key("basic2", {id}), RowPool::TrimList::Second);
    return recipeOf<ListElementBasicProviders>(RowPool::key("basic", {id}));
}

double ListElementProviders::contentHeight(const ListItem& item, int no)
{
    return m_isIpad ? RecordTile::tileHeight : PooledListElement::contentHeight(item, no);
}

} // namespace dozu
