/*
 * Asks for a rating on a slider and passes it to the puzzle store as the threshold of a bulk
 * deletion. Either button then fades the dialog out, and its end is reported to the controller.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/DeleteRatingsDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/Slider.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"

namespace dozu {
namespace {

constexpr double shortening = 5;
constexpr double margins = 100;
constexpr double explanationTop = 96;
constexpr double headingTop = 232;
constexpr double sliderTop = 304;
constexpr TextHandler::Style warningStyle{26, palette::black};
constexpr TextHandler::Style headingStyle{43, 0xAAAAAA};

} // namespace

DeleteRatingsDialog::DeleteRatingsDialog(DozudazodUruzez& controller)
    : Dialog(controller)
{
    buildBox("tagsDialogBox", TextHandler::text("deleteDialog1", 0));
    addButtons({TextHandler::text("button", 1), [this] { cancel(); }},
               {TextHandler::text("deleteDialog1", 2), [this] { okay(); }});
    // The buttons must exist by now, because stretching the box also resizes them and moves them
    // to its new bottom edge.
    stretchBox(height() - shortening);
    addCentred(textBlock(TextHandler::text("deleteDialog1", 1), width() - margins, warningStyle, 0), explanationTop);
    addCentred(boldTextLine(TextHandler::text("deleteDialog1", 3), headingStyle, width()), headingTop);
    m_slider = std::make_shared<Slider>(width() - margins);
    addCentred(m_slider, sliderTop);
    // The base class starts at alpha 0 and fades in from the current value. Set to 1 here, the
    // dialog is fully visible as soon as it first appears.
    setAlpha(1);
}

void DeleteRatingsDialog::okay()
{
    m_controller.puzzleHandler().bulkDelete(DeleteRule::Kind::BadlyRated, m_slider->getValue());
    hide();
}

void DeleteRatingsDialog::done()
{
    m_controller.doneDeleteRatingDialog();
}

} // namespace dozu
