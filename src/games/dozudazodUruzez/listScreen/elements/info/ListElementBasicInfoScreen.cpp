/*
 * Shows one item of the puzzle details through a block chosen by the item's type. Each layout
 * hands the item to the block, which fills itself; the block is kept as long as the type stays the
 * same, so its own check for changes can save work.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementBasicInfoScreen.h"

#include "games/dozudazodUruzez/listScreen/elements/info/ListElementComment.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementPrizeInfo.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementTopInfo.h"
#include "games/dozudazodUruzez/listScreen/elements/info/scores/ListElementScoresInfo.h"

namespace dozu {

ListElementBasicInfoScreen::ListElementBasicInfoScreen(DozudazodUruzez& controller)
    : m_controller(controller)
{
}

double ListElementBasicInfoScreen::height() const
{
    // There is no block before the first layout.
    return m_block ? m_block->height() : 0;
}

void ListElementBasicInfoScreen::layOut(RowUpdate)
{
    const auto detail = item().as<ABasicInfoObject>();
    // The type alone would not do: `m_type` starts as Basic, so a first item of that type would
    // get no block.
    if (!m_block || detail->type != m_type) {
        m_type = detail->type;
        m_block = makeBlock();
        removeChildren();
        addChild(m_block);
    }
    m_block->setmeup(width(), *detail);
}

std::shared_ptr<DetailsBlock> ListElementBasicInfoScreen::makeBlock() const
{
    using enum ABasicInfoObject::Type;
    switch (m_type) {
    case Prize:
        return std::make_shared<ListElementPrizeInfo>();
    case Score1:
    case Score2:
        return std::make_shared<ListElementScoresInfo>(m_controller);
    case Comment:
        return std::make_shared<ListElementComment>();
    // Basic leaves the switch and gets the top block below, which also keeps a return value for a
    // type outside the cases.
    case Basic:
        break;
    }
    return std::make_shared<info::ListElementTopInfo>(m_controller);
}

} // namespace dozu
