#pragma once

#include "platform/events/EventDispatcher.h"

#include <QUrl>

#include <vector>

namespace dozu {

class APuzzleObject;
class BackendHandler;
class ClueScreen;
class ListScreen1;
class MenuTab;
class MenuTabHD;
class MenuTabLeft;
class MenuWrapper;
class OptionsDialog;
class PrizedrawHandler;
class ProviderHandler;
class PuzzleHandler;
class PuzzleImporter;
class SearchTable;
class Sprite;
class Stores;
class Texture;
class ToolPanel;
class ToolPanelPortrait;
class VirtualKeyboard;
struct DropinRow;
struct FailedRequest;
struct PuzzleDocument;

/// The central controller: it owns the model and the screens, and every screen reaches the others through it.
/// It raises "loaded" once the database is open and the user interface is built.
///
/// This is the one header that screens include from the layer above them, so it holds forward declarations only.
class DozudazodUruzez : public EventDispatcher {
public:
    enum class Status { MainScreen, InGame };

    DozudazodUruzez(double longSide, double shortSide, const QUrl& backendUrl);
    ~DozudazodUruzez() override;

    /// `InGame` from the start of a game to its end, also while its details are shown over it.
    static Status status();
    /// Whether the puzzle in play carries its answers.
    static bool solutionIncluded();
    /// The background of the tool bars and of the list screen's bars.
    static std::shared_ptr<Texture> leisteBackgroundTexture();

    // The model.

    BackendHandler& backendHandler() const;
    PuzzleImporter& puzzleImporter() const;
    Stores& stores() const;
    /// The store of the puzzle language that the list screen shows.
    PuzzleHandler& puzzleHandler() const;
    ProviderHandler& puzzleProvider() const;
    PrizedrawHandler& prizedrawHandler() const;
    OptionsDialog& optionsDialog() const;

    /// Asks the backend for what the list screen shows; `alsoProviders` adds the constructor catalogue.
    void updateContent(bool alsoProviders = false);

    // The screens. A pointer is null while there is no such thing.

    /// The long and the short side of the design space.
    double width() const;
    double height() const;
    /// Whether the device is in portrait, in a game or not.
    bool isPortraitInGame() const;
    /// The GPU root.
    Sprite& game() const;

    ListScreen1* listview() const;

    VirtualKeyboard& keyboard() const;
    VirtualKeyboard& keyboardP() const;
    /// The keyboard of the present orientation.
    VirtualKeyboard& myKeyboard() const;

    MenuTab* menuTab() const;
    MenuTabLeft* menuTabLeft() const;
    /// Tablets only.
    MenuTabHD* menuTabHD() const;

    /// The landscape top bar, whose play-time counter serves both orientations, and the two portrait bars. They are
    /// made, in this order, for the first game.
    ToolPanel* myTools() const;
    ToolPanel* myToolsP() const;
    ToolPanelPortrait* myToolsP2() const;

    /// The portrait board once it exists, whatever the orientation; before that the landscape board.
    SearchTable* searchTable() const;
    ClueScreen* clueScreen() const;
    /// The clue lists of the landscape side tab, and the tall and the short ones of the tablet's portrait tab.
    MenuWrapper* menu() const;
    MenuWrapper* menuIpadP() const;
    MenuWrapper* menuIpadP2() const;

    // The game.

    /// The puzzle of the current or last game.
    const std::shared_ptr<APuzzleObject>& activePuzzle() const;
    /// Its size, words (sorted by clue number), solution key and circles; valid from the first build on.
    const PuzzleDocument& puzzleDocument() const;
    int puzzleWidth() const;
    int puzzleHeight() const;

    void startGame(std::shared_ptr<APuzzleObject> puzzle);
    void gotoInfoScreen();
    void returnIntoGame();
    /// Ends the game without saving it.
    void shutDownGame();
    void showListScreen();
    void showListScreenAfterGameOver();
    /// Fades the results overlays out.
    void continueAfterGameOverDialog();
    void disposeSearchTable();
    /// Removes every strike-through from the clue lists.
    void redoMenu();
    /// Swaps the portrait board and the clue overview.
    void switchClueScreen();
    void focusIn();
    void focusOut();

    // The action sheet. Option k raises "dropin-k" on `dispatcher`, the bottom row "dropin-bottom". The dispatcher
    // must outlive the showing.

    void showDropInMenu(EventDispatcher& dispatcher, const DropinRow& bottomText,
                        const std::vector<DropinRow>& otherOptions);
    void showDropInMenu(EventDispatcher& dispatcher, const DropinRow& bottomText,
                        const std::vector<DropinRow>& otherOptions, const DropinRow& titleText);
    void hideDropInMenu();

    // The dialogs. Each calls its done operation once it has taken itself off the overlay.

    void showUserDialog();
    void showTagsDialog();
    void showDeleteTagsDialog();
    void showDeleteRatingsDialog();
    void showStoreRatingsDialog();
    void showCalendarDialog();
    void showPrizedrawDialog();
    void showRatingDialog();
    void showImportDialog(const std::shared_ptr<APuzzleObject>& puzzle);
    void showInfoDialog(const APuzzleObject& puzzle);
    void showNoServerDialog(FailedRequest request);

    void doneLoadPuzzleDialog();
    void doneTagsDialog();
    void doneDeleteTagsDialog();
    void doneDeleteRatingDialog();
    void doneStoreRatingDialog();
    void doneCalendarDialog();
    void donePrizedrawDialog();
    void doneRatingDialog();
    /// Hands the dialog dimmer's darkness to the wait screen that follows.
    void doneImportDialogPrepare();
    void doneImportDialog();
    void doneInfoDialog();
    void doneNoServerDialog();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace dozu
