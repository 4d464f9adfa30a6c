/*
 * Connects the pooled list element with the settings: the options dialog supplies the item for a
 * row number, and the recipe makes a settings row whose key is that number.
 */
#include "games/dozudazodUruzez/listScreen/elements/options/ListElementOptions.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/elements/options/ListElementBasicOptions.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

constexpr RowPool::TrimRule trimRule{.limit = 30, .amount = 5};

struct Pool : RowPool {
    Pool()
        : RowPool(trimRule, {})
    {
    }
};

ClassWide<Pool> pool;

} // namespace

ListElementOptions::ListElementOptions(DozudazodUruzez& controller)
    : PooledListElement(controller, *pool)
{
}

ListElementPtr ListElementOptions::makeHeaderSlot() const
{
    return std::make_shared<ListElementOptions>(controller());
}

ListItem ListElementOptions::itemAt(int no) const
{
    return controller().optionsDialog().getListItem(no);
}

PooledListElement::Recipe ListElementOptions::contentRecipe(const ListItem&, int no) const
{
    // The item plays no part in the key, because the row number alone decides which line a row
    // builds. The key says nothing of the setting's current value, so a row found by it may have
    // to read that value again.
    return {.key = RowPool::key("basic", {static_cast<double>(no)}),
            .make = [] { return std::make_shared<ListElementBasicOptions>(); },
            .isSetUpAtEveryBinding = true};
}

} // namespace dozu
