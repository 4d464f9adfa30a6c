/*
 * Connects the pooled list element with the help: the options dialog supplies the item for a row
 * number, and the recipe turns that item into a pool key and a function that makes its row.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/help/ListElementHelpScreen.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/elements/info/help/ListElementBasicHelpScreen.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

constexpr RowPool::TrimRule trimRule{.limit = 80, .amount = 20};

struct Pool : RowPool {
    Pool()
        : RowPool(trimRule, {})
    {
    }
};

// Every element made here hands this same pool to its base class.
ClassWide<Pool> pool;

} // namespace

ListElementHelpScreen::ListElementHelpScreen(DozudazodUruzez& controller)
    : PooledListElement(controller, *pool)
{
}

ListElementPtr ListElementHelpScreen::makeHeaderSlot() const
{
    return std::make_shared<ListElementHelpScreen>(controller());
}

ListItem ListElementHelpScreen::itemAt(int no) const
{
    return controller().optionsDialog().getHelpItem(no);
}

PooledListElement::Recipe ListElementHelpScreen::contentRecipe(const ListItem& item, int) const
{
    // The row chooses its text by the id, so the key carries the id rather than the row number.
    return {.key = RowPool::key("basic", {static_cast<double>(item.as<ABasicInfoObject>()->id)}),
            .make = [] { return std::make_shared<ListElementBasicHelpScreen>(); }};
}

} // namespace dozu
