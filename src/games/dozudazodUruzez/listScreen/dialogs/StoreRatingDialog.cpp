/*
 * Asks for a store rating with two buttons, both of which mark the question as answered in the
 * options before the dialog hides. Agreeing also opens the store page.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/StoreRatingDialog.h"

#include "BuildSettings.h"
#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "platform/device/Device.h"

namespace dozu {
namespace {

constexpr double titleBottom = 71;
constexpr TextHandler::Style requestStyle{30, palette::black};

} // namespace

StoreRatingDialog::StoreRatingDialog(DozudazodUruzez& controller)
    : Dialog(controller)
{
    buildBox("appratingdialog", TextHandler::text("storeDialog", 0));
    addButtons({TextHandler::text("storeButtons", 0), [this] { cancel(); }},
               {TextHandler::text("storeButtons", 1), [this] { rate(); }});
    const auto text = textBlock(TextHandler::text("newstoreDialog", 0), width() - textMargins, requestStyle);
    // Centres the text between title and buttons: with the buttons at 371 and a text 100 high, y
    // is (71 + 371 - 100) / 2 = 171, which leaves 100 above and below.
    addCentred(text, (titleBottom + buttonsTop() - text->height()) / 2);
    setAlpha(1);
}

void StoreRatingDialog::cancel()
{
    OptionsDialog::theOptionsObject().setAppRated(AOptionsObject::ratingAnswered);
    hide();
}

void StoreRatingDialog::rate()
{
    // Shares the path of cancel(), so the answer is recorded before the web page opens.
    cancel();
    Device::current().social().openWebPage(settings::storePageUrl);
}

void StoreRatingDialog::done()
{
    m_controller.doneStoreRatingDialog();
}

} // namespace dozu
