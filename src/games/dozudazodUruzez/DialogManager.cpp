/*
 * Puts dialogs on one overlay, darkens what lies beneath and settles which gives way when several
 * want the screen. Showing one first clears away those that may be interrupted, then fades a
 * dimmer in and centres the newcomer. Ending one goes through finish and closed, which bring up
 * what was waiting, return the keys to the dialog on top, and remove a dimmer or overlay that is
 * no longer needed. Failed requests, import offers and ratings can wait in fields until the user
 * is free.
 */
#include "games/dozudazodUruzez/DialogManager.h"

#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/dialogs/CalendarDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/DeleteRatingsDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/DeleteTagsDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/ImportDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/LoadPuzzle.h"
#include "games/dozudazodUruzez/listScreen/dialogs/NoServerDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/NotesDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/PrizedrawDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/RatingDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/StoreRatingDialog.h"
#include "games/dozudazodUruzez/listScreen/dialogs/TagsDialog.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/overlay/InputField.h"

#include <array>

namespace dozu {
namespace {

constexpr double dimmedAlpha = 0.8;
constexpr double ratingStartAlpha = 0.7;
constexpr double dimSeconds = 0.3;
constexpr double undimSeconds = 0.5;

bool isOpen(const std::shared_ptr<Dialog>& dialog)
{
    return dialog && dialog->isOpen();
}

// The overlay also takes the dimmer of the no-server dialog, so only children that are dialogs
// count.
int openDialogCount()
{
    return static_cast<int>(std::ranges::count_if(AppShell::regularSprite().children(), [](const auto& child) {
        return dynamic_cast<const Dialog*>(child.get()) != nullptr;
    }));
}

Dialog* topDialog()
{
    const auto& children = AppShell::regularSprite().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* dialog = dynamic_cast<Dialog*>(child->get()))
            return dialog;
    }
    return nullptr;
}

void open(const std::shared_ptr<Dialog>& dialog, QSizeF screen)
{
    // The keys belong to the dialog on top; a field beneath gets them back when this one has gone.
    if (InputField* field = InputField::focused())
        field->dropFocus();
    // A dialog 500 wide on a screen of 768 gets x = 134; a wider one than the screen sticks out
    // equally on both sides.
    dialog->setPosition((screen.width() - dialog->width()) / 2, (screen.height() - dialog->height()) / 2);
    AppShell::regularSprite().addChild(dialog);
    AppShell::addRegular();
}

void openInPortrait(const std::shared_ptr<Dialog>& dialog)
{
    open(dialog, AppShell::portraitSize());
}

/// Centres the dialog on the screen as it is turned now, and keeps it so.
void openAsTurned(const std::shared_ptr<Dialog>& dialog)
{
    open(dialog, AppShell::presentSize());
    AppShell::lockPresentOrientation();
}

void removeOverlayIfEmpty()
{
    if (AppShell::regularSprite().numChildren() == 0)
        AppShell::removeRegular();
}

} // namespace

DialogManager::DialogManager(DozudazodUruzez& controller, const ScreenLayers& layers, std::function<void()> onClosed)
    : m_controller(controller)
    , m_layers(layers)
    , m_onClosed(std::move(onClosed))
    , m_faderSprServer(std::make_shared<Dimmer>(std::make_shared<Quad>(1, 1, palette::black), Dimmer::standardOpacity))
{
    NoServerDialog::cancelled = false;
}

void DialogManager::createReusedDialogs()
{
    // These are made ahead of use, so a field that is set does not mean an open dialog; isOpen has
    // to be asked.
    m_tagsDialog = std::make_shared<TagsDialog>(m_controller);
    m_deletetagsDialog = std::make_shared<DeleteTagsDialog>(m_controller);
    m_deleteRatingsDialog = std::make_shared<DeleteRatingsDialog>(m_controller);
}

bool DialogManager::holdsOrientation() const
{
    // Outside portrait play the prize draw does not hold the orientation itself: alone it gives a
    // count of 1 and false, with a second dialog 2 and true.
    if (isOpen(m_prizedrawdialog) && !m_controller.isPortraitInGame())
        return openDialogCount() > 1;
    return openDialogCount() > 0;
}

void DialogManager::showUserDialog()
{
    if (m_userdialog)
        return;
    // Set before the import offer is put off: if the offer's end leads to showWaiting,
    // showImportDialog finds this field and lets the puzzle wait again instead of reopening it.
    m_userdialog = std::make_shared<LoadPuzzle>(m_controller);
    postponeImportOffer();
    removeOtherDialogs();
    dim(m_controller.game());
    openInPortrait(m_userdialog);
}

void DialogManager::showStoreRatingsDialog()
{
    // The flag is set only when the dialog really shows, so a call turned away here leaves a later
    // one its chance.
    if (m_hasAskedForStoreRating || m_noServerDialog || m_importDialog || holdsUser())
        return;
    m_hasAskedForStoreRating = true;
    removeOtherDialogs();
    m_storeRatingDialog = std::make_shared<StoreRatingDialog>(m_controller);
    dim(m_controller.game());
    openInPortrait(m_storeRatingDialog);
}

void DialogManager::showCalendarDialog()
{
    if (m_calendarDialog)
        return;
    removeOtherDialogs();
    m_calendarDialog = std::make_shared<CalendarDialog>(m_controller);
    dim(*m_layers.stagePortrait);
    openInPortrait(m_calendarDialog);
}

void DialogManager::showPrizedrawDialog()
{
    if (m_prizedrawdialog)
        return;
    removeOtherDialogs();
    m_prizedrawdialog = std::make_shared<PrizedrawDialog>(m_controller, m_controller.activePuzzle());
    dim(*m_layers.stagePortrait);
    openInPortrait(m_prizedrawdialog);
}

void DialogManager::showRatingDialog()
{
    if (m_ratingDialog || !m_controller.activePuzzle() || m_controller.activePuzzle()->imported())
        return;
    if (hasArrivalOpen()) {
        m_isRatingWaiting = true;
        return;
    }
    removeOtherDialogs();
    m_ratingDialog = std::make_shared<RatingDialog>(m_controller);
    m_faderSpr->setAlpha(ratingStartAlpha);
    dim(m_controller.game());
    openInPortrait(m_ratingDialog);
    AppShell::myStage().setAspectRatio(AspectRatio::Portrait);
    m_controller.hideDropInMenu();
}

void DialogManager::showImportDialog(const std::shared_ptr<APuzzleObject>& puzzle)
{
    // The first offer wins: a puzzle that arrives while another is shown or waiting is dropped.
    if (m_importDialog || m_waitingImport)
        return;
    if (m_userdialog || m_noServerDialog || holdsUser()) {
        m_waitingImport = puzzle;
        return;
    }
    m_controller.hideDropInMenu();
    removeOtherDialogs();
    m_importDialog = std::make_shared<ImportDialog>(m_controller, puzzle);
    dim(m_controller.game());
    openAsTurned(m_importDialog);
}

void DialogManager::showInfoDialog(const APuzzleObject& puzzle)
{
    if (m_infoDialog || !NotesDialog::isShowable(puzzle.info()))
        return;
    m_controller.hideDropInMenu();
    removeOtherDialogs();
    m_infoDialog = std::make_shared<NotesDialog>(m_controller, puzzle.info());
    dim(m_controller.game());
    openAsTurned(m_infoDialog);
}

void DialogManager::showNoServerDialog(FailedRequest request)
{
    // Only one request can wait, and a later one replaces it.
    if (holdsUser()) {
        m_waitingRequest = std::move(request);
        return;
    }
    m_controller.hideDropInMenu();
    removeOtherDialogs();
    m_noServerDialog = std::make_shared<NoServerDialog>(m_controller, std::move(request));
    // This dimmer goes on the overlay, before the dialog, so it also darkens a user or import
    // dialog that removeOtherDialogs leaves standing.
    m_faderSprServer->fadeIn(AppShell::regularSprite(), dimmedAlpha, dimSeconds);
    openAsTurned(m_noServerDialog);
}

// Needs m_importDialog to be set. The launch is asked about first, because finish clears the
// field.
void DialogManager::doneImportDialog()
{
    // After a launch the wait screen has taken the darkness over.
    const bool launched = static_cast<const ImportDialog&>(*m_importDialog).gameLaunched();
    finish(m_importDialog, launched ? Fade::AtOnce : Fade::Gently);
}

void DialogManager::doneNoServerDialog()
{
    // The dimmer is still on the overlay while it fades, so the check in closed may find the
    // overlay occupied; the callback repeats it when the fade is over.
    m_faderSprServer->fadeOut(undimSeconds, removeOverlayIfEmpty);
    finish(m_noServerDialog);
    m_controller.backendHandler().noServerDialogEnded();
}

void DialogManager::postponeImportOffer()
{
    if (!isOpen(m_importDialog))
        return;
    // An offer that has had its answer is over, whichever answer it was.
    const auto& offer = static_cast<const ImportDialog&>(*m_importDialog);
    if (offer.isAnswered())
        return;
    // The puzzle is taken out before the removal, after which the offer may no longer exist.
    m_waitingImport = offer.puzzle();
    m_importDialog->removeFinal();
}

bool DialogManager::holdsUserInput() const
{
    // One that fades out after its answer holds it too: its buttons have yet to run its end.
    return std::ranges::any_of(std::array{m_calendarDialog, m_tagsDialog, m_deletetagsDialog, m_deleteRatingsDialog,
                                          m_ratingDialog, m_prizedrawdialog},
                               isOpen);
}

bool DialogManager::holdsUser() const
{
    return holdsUserInput() || isOpen(m_infoDialog);
}

bool DialogManager::hasArrivalOpen() const
{
    return isOpen(m_noServerDialog) || isOpen(m_importDialog);
}

// The order sets the priority. If a request and a puzzle both wait, the request is shown, and
// showImportDialog then finds the no-server dialog and puts the puzzle back to wait.
void DialogManager::showWaiting()
{
    if (m_isMakingRoom || holdsUser())
        return;
    if (auto request = std::exchange(m_waitingRequest, std::nullopt))
        showNoServerDialog(std::move(*request));
    // The field is emptied before the call, since showImportDialog returns at once while a puzzle
    // is waiting.
    if (const auto puzzle = std::exchange(m_waitingImport, nullptr))
        showImportDialog(puzzle);
    if (std::exchange(m_isRatingWaiting, false))
        showRatingDialog();
}

// The user, import and no-server dialogs are not in the list and stay open. The flag keeps
// showWaiting quiet while the others end.
void DialogManager::removeOtherDialogs()
{
    // What waits is not put up beneath the dialog that is being shown; it shows at the next end.
    const auto makingRoom = std::exchange(m_isMakingRoom, true);
    // The list holds copies, since an ending dialog has its field cleared.
    for (const DialogPtr& dialog : {m_calendarDialog, m_tagsDialog, m_deletetagsDialog, m_infoDialog,
                                    m_deleteRatingsDialog, m_ratingDialog, m_prizedrawdialog, m_storeRatingDialog}) {
        if (dialog)
            dialog->removeFinal();
    }
    // The former value is put back instead of false, so a nested call does not lift the guard of
    // the outer one.
    m_isMakingRoom = makingRoom;
}

void DialogManager::showReused(const DialogPtr& dialog)
{
    removeOtherDialogs();
    dim(m_controller.game());
    openInPortrait(dialog);
}

void DialogManager::dim(Sprite& parent)
{
    m_faderSpr->fadeIn(parent, dimmedAlpha, dimSeconds);
}

void DialogManager::finish(DialogPtr& dialog, Fade fade)
{
    // The field is null before dispose2 runs, so code called from there sees the dialog as gone,
    // while the temporary pointer keeps the object alive until the call returns.
    std::exchange(dialog, nullptr)->dispose2();
    closed(fade);
}

void DialogManager::closed(Fade fade)
{
    // Comes before the count below, so that a dialog shown from the waiting fields keeps the
    // dimmer from being taken away.
    showWaiting();
    if (Dialog* top = topDialog())
        top->focusInput();
    // The no-server dialog has its own dimmer and is not counted: alone it gives 1 > 1 and the
    // common dimmer goes, above a user dialog 2 > 1 and it stays.
    const bool isDimmerNeeded = openDialogCount() > (isOpen(m_noServerDialog) ? 1 : 0);
    if (!isDimmerNeeded && fade == Fade::AtOnce)
        m_faderSpr->removeAtOnce();
    else if (!isDimmerNeeded)
        m_faderSpr->fadeOut(undimSeconds);
    removeOverlayIfEmpty();
    // Called last, because the owner's callback asks holdsOrientation, which counts the dialogs
    // still on the overlay.
    m_onClosed();
}

} // namespace dozu
