/*
 * Joins the two delegate interfaces in one object, so that the layers below reach the screens
 * without knowing them. Calls that need just the controller are forwarded inline, while those that
 * need the list, the board or the pictures are defined in the source file. The game in play comes
 * from a function given at construction.
 */
#pragma once

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/backend/BackendDelegate.h"
#include "games/dozudazodUruzez/store/StoreDelegate.h"

namespace dozu {

/// Passes what the stores and the backend client need from above on to the screens.
class ModelDelegate : public StoreDelegate, public BackendDelegate {
public:
    using GameSource = std::function<std::optional<GameInPlay>()>;

    // The function must not be empty, as gameInPlay calls it without a test.
    ModelDelegate(DozudazodUruzez& controller, GameSource gameInPlay);

    // Without an argument the scroll position is not maintained.
    void resortPuzzleList() override { resortPuzzleList(false); }
    void rebindPuzzleList() override;
    void refreshListBars() override;
    QString presentLanguage() const override;
    bool isProfileMode() const override;
    std::shared_ptr<PuzzleProvider> shownProviderProfile() const override;
    void startGame(std::shared_ptr<APuzzleObject> puzzle) override { m_controller.startGame(std::move(puzzle)); }
    std::optional<GameInPlay> gameInPlay() const override { return m_gameInPlay(); }
    void showUserDialog() override { m_controller.showUserDialog(); }
    void showStoreRatingsDialog() override { m_controller.showStoreRatingsDialog(); }
    void updateContent(bool alsoProviders) override { m_controller.updateContent(alsoProviders); }
    QImage packagedPicture(const QString& name) override;

    void showDownloadProgress(int total, int done) override;
    void resortPuzzleList(bool maintainScroll) override;
    void resortProviderList() override;
    void showNoServerDialog(FailedRequest request) override { m_controller.showNoServerDialog(std::move(request)); }
    bool isNoServerDialogCancelled() const override;
    std::optional<double> shownProviderId() const override;
    QString boardCharacter(int x, int y) const override;

private:
    // Held by reference, so the controller has to outlive this object.
    DozudazodUruzez& m_controller;
    GameSource m_gameInPlay;
};

} // namespace dozu
