/*
 * Draws the row of a constructor and handles its taps. Each layout, light or full, rebuilds the
 * frame with up to three strips, then sets the tick box and the two text lines. A tap on the info
 * zone selects the constructor and opens its profile; one elsewhere flips its active flag, in the
 * record, the tick box and the store's count alike.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasicProviders.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/RowTexts.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {

ListElementBasicProviders::ListElementBasicProviders(DozudazodUruzez& controller)
    : RecordRow(controller, "ms_select_button_on")
{
    checkButton().gpuSprite()->setX(rows::margin);
}

void ListElementBasicProviders::clicked(QPointF point)
{
    if (isInInfoZone(point))
        openProfile();
    else
        toggleActive();
}

void ListElementBasicProviders::layOut(RowUpdate)
{
    constexpr double textLeft = 88;
    const PuzzleProvider& shown = *provider();
    layOutFrame(makeStrips());
    checkButton().setStatus(shown.isActive());

    const double room = textRight() - textLeft;
    // A constructor without a country gets a stock text, so the second line is not left blank.
    const QString& location = shown.country().isEmpty() ? TextHandler::text("noLocation") : shown.country();
    rows::place(content(), rows::makeFittedLine(shown.denotation(), firstLineStyle, room), textLeft, firstLineMiddle);
    rows::place(content(), rows::makeFittedLine(location, secondLineStyle, room), textLeft, secondLineMiddle);
}

RecordRow::Strips ListElementBasicProviders::makeStrips() const
{
    const PuzzleProvider& shown = *provider();
    Strips strips;
    if (!shown.slogan().isEmpty())
        strips.push_back(std::make_shared<ListElementSlogan>(width(), shown.slogan()));
    if (shown.noPuzzlesPlayedWeekly() > 0) {
        // The check above keeps the divisor from being zero. A strip is complete at 1, as when 8
        // of 8 puzzles are finished.
        const double rate = shown.noPuzzlesFinishedWeekly() / shown.noPuzzlesPlayedWeekly();
        strips.push_back(std::make_shared<ListElementProgress>(width(), rows::completionText(shown), rate));
    }
    if (shown.noRatings() >= 1) {
        strips.push_back(std::make_shared<ListElementRating>(width(), rows::ratingText(shown), shown.averageRating(),
                                                             shown.noRatings()));
    }
    return strips;
}

void ListElementBasicProviders::openProfile()
{
    provider()->setSecondSelect(true);
    listScreen().scrollIPADProviders(provider());
    // Unlike the puzzle details, the profile gets its constructor along with the status.
    listScreen().setStatus(ListScreenMode::ProviderProfile, provider());
}

void ListElementBasicProviders::toggleActive()
{
    const bool isActive = !provider()->isActive();
    provider()->setIsActive(isActive);
    checkButton().setStatus(isActive);
    // One call stands for one flip, so the count stays in step with the flags only if both change
    // together.
    controller().puzzleProvider().changeActiveNo(isActive ? 1 : -1);
}

} // namespace dozu
