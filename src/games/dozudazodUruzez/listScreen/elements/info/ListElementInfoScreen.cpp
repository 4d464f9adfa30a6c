/*
 * Supplies the slots of the puzzle details with their items and with pooled rows to show them. The
 * item comes from the puzzle handler by its number, and the recipe tells the base class under
 * which key a row is kept, how to make it and which trim list it belongs to. All slots pass the
 * same pool to their base.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoScreen.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementBasicInfoScreen.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

constexpr RowPool::TrimRule commentsAndHeaders{.limit = 15, .amount = 2};
/// A puzzle has at most four other blocks, so this keeps about two puzzles.
constexpr RowPool::TrimRule otherBlocks{.limit = 8, .amount = 2};

struct Pool : RowPool {
    Pool()
        : RowPool(commentsAndHeaders, otherBlocks)
    {
    }
};

ClassWide<Pool> pool;

} // namespace

ListElementInfoScreen::ListElementInfoScreen(DozudazodUruzez& controller)
    : PooledListElement(controller, *pool)
{
}

ListElementPtr ListElementInfoScreen::makeHeaderSlot() const
{
    // Headers use the same class, and so the same pool.
    return std::make_shared<ListElementInfoScreen>(controller());
}

ListItem ListElementInfoScreen::itemAt(int no) const
{
    return controller().puzzleHandler().getInfoItem(no);
}

PooledListElement::Recipe ListElementInfoScreen::contentRecipe(const ListItem& item, int) const
{
    const auto detail = item.as<ABasicInfoObject>();
    const bool isComment = detail->type == ABasicInfoObject::Type::Comment;
    // The puzzle's id is part of the key because the detail's id alone need not differ between
    // puzzles. `make` reaches the controller through this slot, so it must run while the slot
    // exists.
    return {.key = RowPool::key("basic", {detail->puzzle->id(), static_cast<double>(detail->id)}),
            .make = [this] { return std::make_shared<ListElementBasicInfoScreen>(controller()); },
            .trimList = isComment ? RowPool::TrimList::Main : RowPool::TrimList::Second};
}

} // namespace dozu
