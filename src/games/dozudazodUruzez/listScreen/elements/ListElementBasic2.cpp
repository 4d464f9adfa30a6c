/*
 * Shows a puzzle as a tile and lets a tap open, switch or close its details.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic2.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic.h"

namespace dozu {

ListElementBasic2::ListElementBasic2(DozudazodUruzez& controller)
    : RecordTile(controller)
{
}

void ListElementBasic2::clicked(QPointF)
{
    // Read before setStatus can change it, as it separates a tap that opens the details from one
    // that switches or closes them.
    const bool showsDetails = ListScreen1::myStatus() == ListScreenMode::Info;
    if (!showsDetails && ListScreen1::myStatus() != ListScreenMode::Puzzles)
        listScreen().setStatus(ListScreenMode::Puzzles);

    // Must precede the secondSelect() test below: a puzzle still selected afterwards has its
    // details renewed, and one no longer selected closes them.
    togglePuzzleSelection();
    ListElementBasic::setChosenInfoPuzzle(puzzle());
    if (!showsDetails) {
        listScreen().scrollNormal(puzzle());
        listScreen().setStatus(ListScreenMode::Info);
        puzzle()->setSecondSelect(true);
    } else if (puzzle()->secondSelect()) {
        listScreen().reinitInfo();
    } else {
        listScreen().setStatus(ListScreenMode::Puzzles);
    }
}

void ListElementBasic2::layOut(RowUpdate)
{
    if (!m_thumbnail)
        m_thumbnail = std::make_shared<GridThumbnail>(pictureSide());
    m_thumbnail->showGame(puzzle(), controller().puzzleHandler());
    layOutAround(m_thumbnail);
}

} // namespace dozu
