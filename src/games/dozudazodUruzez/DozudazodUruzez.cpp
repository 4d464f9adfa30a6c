/*
 * Holds the app's one controller together: screens call it, and it hands their calls to the parts
 * kept in `m_impl`, namely the game's lifecycle, the game screen, the dialogs, the action sheet
 * and the stores. Little is decided here beyond what to ask of the backend for the present list
 * mode. The static calls about the game reach the controller through `current`, which is set for
 * the controller's lifetime, and answer as if no game were running while it is null. Parts of
 * `m_impl` are pointers, so a forwarding call without a check may be made only once its part
 * exists.
 */
#include "games/dozudazodUruzez/DozudazodUruzez.h"

#include "games/dozudazodUruzez/ControllerImpl.h"
#include "games/dozudazodUruzez/VantorGame.h"
#include "games/dozudazodUruzez/assets/StartUpAssets.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/menu/MenuWrapper.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "platform/time/Clock.h"

namespace dozu {
namespace {

/// The one controller, for the class-wide accessors.
const DozudazodUruzez* current = nullptr;

} // namespace

// `current` is set after `m_impl` has been made and before the database is opened, so a static
// call that the opening sets off already reaches this controller. There need not be a game by
// then: `status()` allows for that and says `MainScreen`.
DozudazodUruzez::DozudazodUruzez(double longSide, double shortSide, const QUrl& backendUrl)
    : m_impl(std::make_unique<Impl>(*this, QSizeF(longSide, shortSide), backendUrl))
{
    current = this;
    // The key is derived off this thread, while the fonts are drawn on it.
    m_impl->openDatabase();
    buildBitmapFonts();
}

DozudazodUruzez::~DozudazodUruzez()
{
    // The order matters: the shutdown still runs with `current` and all of `m_impl` in place.
    // `m_impl` itself is destroyed after this body, when `current` is null again, so a late
    // `status()` gets `MainScreen` and does not reach into a half-destroyed controller.
    m_impl->shutDown();
    current = nullptr;
}

DozudazodUruzez::Status DozudazodUruzez::status()
{
    using Phase = GameLifecycle::Phase;
    // No controller and no game count as `List`. `Opening`, `Playing` and `Details` give `InGame`,
    // but `Finished` gives `MainScreen` although the board is still shown;
    // `GameLifecycle::savePuzzle()` relies on this and does nothing from then on.
    const Phase phase = current && current->m_impl->game ? current->m_impl->game->phase() : Phase::List;
    return phase == Phase::List || phase == Phase::Finished ? Status::MainScreen : Status::InGame;
}

// The list's mode decides what is fetched. `alsoProviders` adds to that and replaces nothing: in
// `Puzzles` mode it makes four backend calls out of three, and in `ProviderProfile` mode both
// forms of `getProviders` are called.
void DozudazodUruzez::updateContent(bool alsoProviders)
{
    BackendHandler& backend = backendHandler();
    const ListScreenMode mode = ListScreen1::myStatus();
    if (mode == ListScreenMode::Puzzles) {
        const PuzzleHandler& store = puzzleHandler();
        backend.getNewPuzzles(store.myLanguage(), store.lastUpdate(), Clock::now());
        backend.updateProviders();
        backend.updatePuzzles(store.myLanguage());
    }
    if (mode == ListScreenMode::Providers || alsoProviders)
        backend.getProviders();
    if (mode == ListScreenMode::ProviderProfile)
        backend.getProviders(true);
    if (mode == ListScreenMode::Info)
        listview()->reinitInfo(true);
    // These two modes request nothing, so the event is raised here at once for whoever listens for
    // it.
    if (mode == ListScreenMode::Options || mode == ListScreenMode::Help)
        backend.dispatchEvent("loadedRecent");
}

bool DozudazodUruzez::solutionIncluded()
{
    return current && current->puzzleDocument().solutionIncluded;
}

std::shared_ptr<Texture> DozudazodUruzez::leisteBackgroundTexture()
{
    return AssetsPooler::giveMeTexture("ToolsBackground2", "leisten");
}

// This accessor and those below are const yet hand out objects that can be changed, as constness
// ends at the pointer to `m_impl`.
BackendHandler& DozudazodUruzez::backendHandler() const
{
    return m_impl->backendHandler;
}

PuzzleImporter& DozudazodUruzez::puzzleImporter() const
{
    return m_impl->puzzleImporter;
}

Stores& DozudazodUruzez::stores() const
{
    return *m_impl->stores;
}

// Which store this is depends on the language in the list, so ask again after a change of language
// and do not keep the reference. A puzzle of another language needs `stores().puzzleHandlerOf()`,
// as in `FileImports`.
PuzzleHandler& DozudazodUruzez::puzzleHandler() const
{
    return stores().puzzleHandler();
}

ProviderHandler& DozudazodUruzez::puzzleProvider() const
{
    return stores().puzzleProvider();
}

PrizedrawHandler& DozudazodUruzez::prizedrawHandler() const
{
    return stores().prizedrawHandler();
}

OptionsDialog& DozudazodUruzez::optionsDialog() const
{
    return stores().optionsDialog();
}

// Width and height are named for landscape and do not swap when the device is turned, so a
// portrait layout has to take `height()` as its horizontal extent.
double DozudazodUruzez::width() const
{
    return m_impl->designSize.width();
}

double DozudazodUruzez::height() const
{
    return m_impl->designSize.height();
}

bool DozudazodUruzez::isPortraitInGame() const
{
    return AppShell::myStage().isPortrait();
}

// Despite the name this is the root sprite, not the lifecycle in `m_impl->game`.
Sprite& DozudazodUruzez::game() const
{
    return VantorGame::mySelf();
}

ListScreen1* DozudazodUruzez::listview() const
{
    return m_impl->layers.listview.get();
}

VirtualKeyboard& DozudazodUruzez::keyboard() const
{
    return m_impl->screen.keyboard();
}

VirtualKeyboard& DozudazodUruzez::keyboardP() const
{
    return m_impl->screen.keyboardP();
}

// Chosen anew at each call: a reference kept from before a turn is still the other orientation's
// keyboard.
VirtualKeyboard& DozudazodUruzez::myKeyboard() const
{
    return isPortraitInGame() ? keyboardP() : keyboard();
}

MenuTab* DozudazodUruzez::menuTab() const
{
    return m_impl->screen.menuTab();
}

MenuTabLeft* DozudazodUruzez::menuTabLeft() const
{
    return m_impl->screen.menuTabLeft();
}

MenuTabHD* DozudazodUruzez::menuTabHD() const
{
    return m_impl->screen.menuTabHD();
}

ToolPanel* DozudazodUruzez::myTools() const
{
    return m_impl->screen.tools();
}

ToolPanel* DozudazodUruzez::myToolsP() const
{
    return m_impl->screen.toolsP();
}

ToolPanelPortrait* DozudazodUruzez::myToolsP2() const
{
    return m_impl->screen.toolsP2();
}

SearchTable* DozudazodUruzez::searchTable() const
{
    return m_impl->screen.searchTable();
}

ClueScreen* DozudazodUruzez::clueScreen() const
{
    return m_impl->screen.clueScreen();
}

MenuWrapper* DozudazodUruzez::menu() const
{
    return m_impl->screen.menu();
}

MenuWrapper* DozudazodUruzez::menuIpadP() const
{
    return m_impl->screen.menuIpadP();
}

MenuWrapper* DozudazodUruzez::menuIpadP2() const
{
    return m_impl->screen.menuIpadP2();
}

// The reference follows the current puzzle, so the next `startGame()` changes what it shows. Copy
// the pointer to keep hold of a puzzle.
const std::shared_ptr<APuzzleObject>& DozudazodUruzez::activePuzzle() const
{
    return m_impl->game->activePuzzle();
}

// Comes from the screen's build, not from `activePuzzle()`. `startGame()` changes the active
// puzzle at once and the build follows later, so while a game is opening the two can belong to
// different puzzles.
const PuzzleDocument& DozudazodUruzez::puzzleDocument() const
{
    return m_impl->screen.document();
}

int DozudazodUruzez::puzzleWidth() const
{
    return puzzleDocument().puzzleWidth;
}

int DozudazodUruzez::puzzleHeight() const
{
    return puzzleDocument().puzzleHeight;
}

// The calls into the lifecycle from here to `disposeSearchTable()` do not ask whether there is a
// game object, unlike `status()`, `focusIn()` and `focusOut()`.
void DozudazodUruzez::startGame(std::shared_ptr<APuzzleObject> puzzle)
{
    m_impl->game->startGame(std::move(puzzle));
}

void DozudazodUruzez::gotoInfoScreen()
{
    m_impl->game->gotoInfoScreen();
}

void DozudazodUruzez::returnIntoGame()
{
    m_impl->game->returnIntoGame();
}

void DozudazodUruzez::shutDownGame()
{
    m_impl->game->shutDownGame();
}

void DozudazodUruzez::showListScreen()
{
    m_impl->game->showListScreen();
}

void DozudazodUruzez::showListScreenAfterGameOver()
{
    m_impl->game->showListScreenAfterGameOver();
}

void DozudazodUruzez::continueAfterGameOverDialog()
{
    m_impl->game->continueAfterGameOverDialog();
}

void DozudazodUruzez::disposeSearchTable()
{
    m_impl->game->disposeSearchTable();
}

void DozudazodUruzez::redoMenu()
{
    if (menu())
        menu()->demark();
}

void DozudazodUruzez::switchClueScreen()
{
    m_impl->screen.switchClueScreen();
}

// The focus can change before there is a game object; such a change is dropped.
void DozudazodUruzez::focusIn()
{
    if (m_impl->game)
        m_impl->game->focusIn();
}

void DozudazodUruzez::focusOut()
{
    if (m_impl->game)
        m_impl->game->focusOut();
}

void DozudazodUruzez::showDropInMenu(EventDispatcher& dispatcher, const DropinRow& bottomText,
                                     const std::vector<DropinRow>& otherOptions)
{
    // `std::nullopt` stands for a sheet without a title row; the other overload passes its title
    // on.
    m_impl->dropin->show(dispatcher, bottomText, otherOptions, std::nullopt);
}

void DozudazodUruzez::showDropInMenu(EventDispatcher& dispatcher, const DropinRow& bottomText,
                                     const std::vector<DropinRow>& otherOptions, const DropinRow& titleText)
{
    m_impl->dropin->show(dispatcher, bottomText, otherOptions, titleText);
}

void DozudazodUruzez::hideDropInMenu()
{
    m_impl->dropin->hide();
}

void DozudazodUruzez::showUserDialog()
{
    m_impl->dialogs->showUserDialog();
}

void DozudazodUruzez::showTagsDialog()
{
    m_impl->dialogs->showTagsDialog();
}

void DozudazodUruzez::showDeleteTagsDialog()
{
    m_impl->dialogs->showDeleteTagsDialog();
}

void DozudazodUruzez::showDeleteRatingsDialog()
{
    m_impl->dialogs->showDeleteRatingsDialog();
}

void DozudazodUruzez::showStoreRatingsDialog()
{
    m_impl->dialogs->showStoreRatingsDialog();
}

void DozudazodUruzez::showCalendarDialog()
{
    m_impl->dialogs->showCalendarDialog();
}

void DozudazodUruzez::showPrizedrawDialog()
{
    m_impl->dialogs->showPrizedrawDialog();
}

void DozudazodUruzez::showRatingDialog()
{
    m_impl->dialogs->showRatingDialog();
}

void DozudazodUruzez::showImportDialog(const std::shared_ptr<APuzzleObject>& puzzle)
{
    m_impl->dialogs->showImportDialog(puzzle);
}

void DozudazodUruzez::showInfoDialog(const APuzzleObject& puzzle)
{
    m_impl->dialogs->showInfoDialog(puzzle);
}

// The request is moved along, since the dialog manager may have to keep it until another dialog
// has ended.
void DozudazodUruzez::showNoServerDialog(FailedRequest request)
{
    m_impl->dialogs->showNoServerDialog(std::move(request));
}

// The three dialogs that are kept between showings share one done call, which has no dialog
// pointer to finish.
void DozudazodUruzez::doneTagsDialog()
{
    m_impl->dialogs->doneReusedDialog();
}

void DozudazodUruzez::doneDeleteTagsDialog()
{
    m_impl->dialogs->doneReusedDialog();
}

void DozudazodUruzez::doneDeleteRatingDialog()
{
    m_impl->dialogs->doneReusedDialog();
}

// The counterpart of `showUserDialog()`, whatever the name suggests: it finishes the user-name
// dialog.
void DozudazodUruzez::doneLoadPuzzleDialog()
{
    m_impl->dialogs->doneLoadPuzzleDialog();
}

void DozudazodUruzez::doneStoreRatingDialog()
{
    m_impl->dialogs->doneStoreRatingDialog();
}

void DozudazodUruzez::doneCalendarDialog()
{
    m_impl->dialogs->doneCalendarDialog();
}

void DozudazodUruzez::donePrizedrawDialog()
{
    m_impl->dialogs->donePrizedrawDialog();
}

void DozudazodUruzez::doneRatingDialog()
{
    m_impl->dialogs->doneRatingDialog();
}

void DozudazodUruzez::doneImportDialog()
{
    m_impl->dialogs->doneImportDialog();
}

void DozudazodUruzez::doneInfoDialog()
{
    m_impl->dialogs->doneInfoDialog();
}

void DozudazodUruzez::doneNoServerDialog()
{
    m_impl->dialogs->doneNoServerDialog();
}

// To be called before `doneImportDialog()`, while the dimmer is still dark: at an alpha of 0.6 the
// wait screen starts from 0.6, and the picture does not brighten in between.
void DozudazodUruzez::doneImportDialogPrepare()
{
    m_impl->game->waitScreen().startFrom(m_impl->dialogs->dimmerAlpha());
}

} // namespace dozu
