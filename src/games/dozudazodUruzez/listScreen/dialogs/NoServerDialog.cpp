/*
 * Puts a failed request before the user and passes the answer back to it: one button hides the
 * dialog and retries the request, the other gives it up. On either path done() then reports to the
 * controller.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/NoServerDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "platform/overlay/Clip.h"

namespace dozu {
namespace {

constexpr double textTop = 82;
constexpr double gapAbovePicture = 20;
constexpr double gapBelowPicture = 33;

} // namespace

NoServerDialog::NoServerDialog(DozudazodUruzez& controller, FailedRequest request)
    : Dialog(controller)
    , m_request(std::move(request))
{
    buildBox("tagsDialogBox", TextHandler::text("serverDialog", 0));
    addButtons({TextHandler::text("serverbutton", 1), [this] { cancel(); }},
               {TextHandler::text("serverbutton", 0), [this] { retry(); }});
    const double top = addExplanation(TextHandler::text("serverDialog", 1), textTop) + gapAbovePicture;
    const auto picture = std::make_shared<Clip>("dialogs/noserverdialogpic");
    // The picture takes the height left between the explanation and the buttons, so a longer
    // explanation makes it smaller.
    picture->setScale((buttonsTop() - gapBelowPicture - top) / picture->height());
    addCentred(picture, top);
}

void NoServerDialog::retry()
{
    hide();
    m_request.retry();
}

void NoServerDialog::cancel()
{
    // The flag is static, so it outlives this dialog and its request.
    cancelled = true;
    m_request.giveUp();
    hide();
}

void NoServerDialog::done()
{
    m_controller.doneNoServerDialog();
}

} // namespace dozu
