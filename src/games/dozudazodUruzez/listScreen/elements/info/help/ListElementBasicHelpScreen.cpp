/*
 * Shows the help page picked by the item's id, which counts from 1: id 2 gives "helpMain", and an
 * id outside 1 to 3 makes `at` throw.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/help/ListElementBasicHelpScreen.h"

#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {

void ListElementBasicHelpScreen::layOut(RowUpdate)
{
    constexpr std::array pages{"helpIntro", "helpMain", "helpIngame"};
    const int id = item().as<ABasicInfoObject>()->id;
    m_page->setmeup(width(), TextHandler::text(pages.at(id - 1)));
}

} // namespace dozu
