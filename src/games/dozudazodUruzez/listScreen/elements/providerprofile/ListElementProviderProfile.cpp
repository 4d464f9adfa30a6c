/*
 * Binds the rows of a provider's profile to views from one pool that the slots share. The
 * controller's provider store supplies the item for a row, contentRecipe() says under which key
 * its view is kept and how to make one, and the downloadDate noted after binding tells later
 * whether the slot is outdated.
 */
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementProviderProfile.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementBasicProvidersProfile.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

constexpr RowPool::TrimRule profileViews{.limit = 10, .amount = 3, .freesShownViews = true};

struct Pool : RowPool {
    Pool()
        : RowPool(profileViews, {})
    {
    }
};

ClassWide<Pool> pool;

} // namespace

ListElementProviderProfile::ListElementProviderProfile(DozudazodUruzez& controller)
    : PooledListElement(controller, *pool)
{
}

ListElementPtr ListElementProviderProfile::makeHeaderSlot() const
{
    return std::make_shared<ListElementProviderProfile>(controller());
}

ListItem ListElementProviderProfile::itemAt(int no) const
{
    return controller().puzzleProvider().getListItem(no);
}

PooledListElement::Recipe ListElementProviderProfile::contentRecipe(const ListItem& item, int no) const
{
    // The key holds the row number as well as the id, because the rows of one provider show
    // different content and must not exchange views. The item has to hold a PuzzleProvider, as it
    // is dereferenced unchecked.
    return {.key = RowPool::key("basic", {static_cast<double>(no), item.as<PuzzleProvider>()->id()}),
            .make = [this] { return std::make_shared<ListElementBasicProvidersProfile>(controller()); },
            .isSetUpAtEveryBinding = true};
}

bool ListElementProviderProfile::isOutdated() const
{
    const auto provider = myPuzzle().as<PuzzleProvider>();
    // Any difference counts, not just a later date. A slot without a provider is never outdated.
    return provider && provider->downloadDate() != m_lastUpdate;
}

void ListElementProviderProfile::afterBinding()
{
    if (const auto provider = myPuzzle().as<PuzzleProvider>())
        m_lastUpdate = provider->downloadDate();
}

} // namespace dozu
