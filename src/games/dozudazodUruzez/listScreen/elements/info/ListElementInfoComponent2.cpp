/*
 * Shows a puzzle's grid in a square thumbnail under a title tab. The thumbnail is made once, with
 * a fixed size and place, and every call gives it the puzzle to show.
 */
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoComponent2.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/elements/GridThumbnail.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

constexpr int titleEntry = 3;
constexpr double previewSide = 438;
constexpr double bottomGap = 30;

} // namespace

ListElementInfoComponent2::ListElementInfoComponent2(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_thumbnail(std::make_shared<GridThumbnail>(previewSide))
{
    m_thumbnail->setPosition(contentLeft, contentTop);
    // Known before any puzzle is, since the preview is always 438 high.
    setHeight(contentTop + previewSide + bottomGap);
}

// Nothing is compared here, so each call does the full work; ListElementTopInfo calls it only when
// the puzzle or one of its dates has changed.
void ListElementInfoComponent2::setmeup(double width, const std::shared_ptr<APuzzleObject>& puzzle)
{
    setWidth(width);
    clearContent();
    addTitle(TextHandler::text("optionsHeaderText", titleEntry));
    // The same thumbnail is attached again after the clearing.
    addChild(m_thumbnail);

    // The game was saved on the way here, which the other pictures of this puzzle have yet to learn.
    if (DozudazodUruzez::status() == DozudazodUruzez::Status::InGame)
        puzzle->dispatchEvent(RecordEvent::savedStateReload);
    m_thumbnail->showGame(puzzle, m_controller.puzzleHandler());
}

} // namespace dozu
