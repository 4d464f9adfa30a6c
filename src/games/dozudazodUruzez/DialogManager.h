#pragma once

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/ScreenLayers.h"
#include "games/dozudazodUruzez/backend/FailedRequest.h"
#include "games/dozudazodUruzez/shell/Dimmer.h"

namespace dozu {

class Dialog;

/// Opens and closes the modal dialogs. It owns them, their dimmers and their places; they own their content and their
/// fades, and call back when they have left the overlay. The operations are those of the controller.
class DialogManager {
public:
    /// `onClosed` runs after each dialog's end.
    DialogManager(DozudazodUruzez& controller, const ScreenLayers& layers, std::function<void()> onClosed);

    /// Builds the three dialogs that keep their input from one showing to the next.
    void createReusedDialogs();

    /// Whether a dialog is open that must not be turned. The prize-draw form is not, while it waits for portrait.
    bool holdsOrientation() const;
    double dimmerAlpha() const { return m_faderSpr->alpha(); }

    /// At the first start an import offer that came before it waits for its end.
    void showUserDialog();
    void showTagsDialog() { showReused(m_tagsDialog); }
    void showDeleteTagsDialog() { showReused(m_deletetagsDialog); }
    void showDeleteRatingsDialog() { showReused(m_deleteRatingsDialog); }
    void showStoreRatingsDialog();
    void showCalendarDialog();
    void showPrizedrawDialog();
    /// While a server-unreachable or import dialog is open, as it may be after the prize draw, it waits for its end.
    void showRatingDialog();
    /// These two come from outside, so they wait for the end of a dialog that holds the user's input or a puzzle's
    /// notes. The offer also waits for the user-name and the server-unreachable dialog, which it cannot close.
    void showImportDialog(const std::shared_ptr<APuzzleObject>& puzzle);
    void showNoServerDialog(FailedRequest request);
    void showInfoDialog(const APuzzleObject& puzzle);

    void doneReusedDialog() { closed(Fade::Gently); }
    void doneLoadPuzzleDialog() { finish(m_userdialog); }
    void doneStoreRatingDialog() { finish(m_storeRatingDialog); }
    void doneCalendarDialog() { finish(m_calendarDialog); }
    void donePrizedrawDialog() { finish(m_prizedrawdialog); }
    void doneRatingDialog() { finish(m_ratingDialog); }
    void doneInfoDialog() { finish(m_infoDialog, Fade::AtOnce); }
    void doneImportDialog();
    void doneNoServerDialog();

private:
    using DialogPtr = std::shared_ptr<Dialog>;
    enum class Fade { Gently, AtOnce };

    /// Takes an open import offer down, to show it again once the user-name dialog has ended.
    void postponeImportOffer();
    /// Whether the user is entering something into a dialog that `removeOtherDialogs` would end.
    bool holdsUserInput() const;
    /// Whether a dialog is open that what arrives from outside waits for: one with the user's input, or a puzzle's
    /// notes, which show only at its first play.
    bool holdsUser() const;
    /// Whether a dialog is open that came from outside and that the rating dialog must not cover.
    bool hasArrivalOpen() const;
    /// Shows what has been waiting, once nothing holds it back.
    void showWaiting();
    void removeOtherDialogs();
    void showReused(const DialogPtr& dialog);
    void dim(Sprite& parent);
    void finish(DialogPtr& dialog, Fade fade = Fade::Gently);
    void closed(Fade fade);

    DozudazodUruzez& m_controller;
    const ScreenLayers& m_layers;
    std::function<void()> m_onClosed;

    std::shared_ptr<Dimmer> m_faderSpr = std::make_shared<Dimmer>();
    /// The server-unreachable dialog dims the other dialogs too, so its dimmer lies on the overlay.
    std::shared_ptr<Dimmer> m_faderSprServer;

    DialogPtr m_userdialog;
    DialogPtr m_tagsDialog;
    DialogPtr m_deletetagsDialog;
    DialogPtr m_deleteRatingsDialog;
    DialogPtr m_storeRatingDialog;
    DialogPtr m_calendarDialog;
    DialogPtr m_prizedrawdialog;
    DialogPtr m_ratingDialog;
    DialogPtr m_importDialog;
    DialogPtr m_infoDialog;
    DialogPtr m_noServerDialog;
    std::optional<FailedRequest> m_waitingRequest;
    std::shared_ptr<APuzzleObject> m_waitingImport;
    bool m_isRatingWaiting = false;
    bool m_isMakingRoom = false;
    bool m_hasAskedForStoreRating = false;
};

} // namespace dozu
