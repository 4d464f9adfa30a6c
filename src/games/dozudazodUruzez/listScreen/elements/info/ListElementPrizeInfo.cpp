/*
 * Fills two titled texts from the puzzle's prize draw and stacks them, the deadline above the
 * description.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementPrizeInfo.h"

#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {

void ListElementPrizeInfo::setmeup(double width, const ABasicInfoObject& item)
{
    setWidth(width);
    const auto& draw = item.puzzle->prizedraw();
    if (!draw)
        return;
    const QStringList& titles = TextHandler::list("optionsPrizeDrawText");
    m_deadline->setmeup(width, titles[0], TextHandler::makeDateString(draw->deadLine()));
    m_info->setmeup(width, titles[1], draw->info());
    // The inner call runs first: it places the deadline below the top gap, and its result is where
    // the description begins.
    setHeight(stack(m_info, stack(m_deadline, topGap)));
}

} // namespace dozu
