/*
 * Builds, shows and frees the landscape and portrait copies of the game. A build frees the last
 * game, parses the XML on a worker, then queues steps on m_building that fill the clue rows, the
 * landscape board and the lists before both copies are put together. createKeyboards and
 * createSideTabs have to run before a build, since the steps dereference what they make.
 * AppShell's borders are shared state that is switched between the orientations, so the code sets
 * them again before making or placing a board. The portrait board is made last, and its pointer
 * marks the game as built.
 */
#include "games/dozudazodUruzez/GameScreen.h"

#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/clueScreen/ClueScreen.h"
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/menu/MenuTab.h"
#include "games/dozudazodUruzez/menu/MenuTabHD.h"
#include "games/dozudazodUruzez/menu/MenuTabLeft.h"
#include "games/dozudazodUruzez/menu/MenuWrapper.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "games/dozudazodUruzez/tools/ToolPanelPortrait.h"
#include "platform/codec/DecodeError.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

constexpr double clueListWidth = 290;
/// The processor time that building a game takes of a turn, beyond the one piece that may be in hand when it ends:
/// enough for the whole of a newspaper's grid, which is thus built in one turn, as it always was.
constexpr std::chrono::milliseconds buildingTimePerTurn{50};
constexpr double topBarX = -1;
constexpr double bottomBarOffset = 165;

// Lets a view that lasts for one game go; a pointer that is still empty is fine, so a half-built
// game can be freed the same way as a whole one.
template <typename View>
void disposeOf(std::shared_ptr<View>& view)
{
    if (view)
        view->disposeAll();
    // The member is emptied before the object is handed on, so the accessors and isBuilt no longer
    // see a view that is on its way out.
    retire(std::exchange(view, nullptr));
}

/// On tablets: a clue list of the portrait side tab, which takes the rows of the landscape lists.
std::shared_ptr<MenuWrapper> makePortraitLists(DozudazodUruzez& controller, MenuWrapper::Port port, MenuTabHD& tab)
{
    auto lists = std::make_shared<MenuWrapper>(controller, clueListWidth, port, &tab);
    lists->addWordAlt();
    lists->finishInit();
    return lists;
}

} // namespace

/// What the reader made of a puzzle's XML: the document with its words in clue order, or why there is none.
struct GameScreen::Reading {
    // Set exactly when the reading succeeded; otherwise failure holds the message of the
    // exception.
    std::optional<PuzzleDocument> document;
    QString failure;
};

GameScreen::GameScreen(DozudazodUruzez& controller, const ScreenLayers& layers)
    : m_controller(controller)
    , m_layers(layers)
    , m_building(buildingTimePerTurn)
{
}

// Defaulted here, where the includes make the view types complete that the unique_ptr members have
// to delete.
GameScreen::~GameScreen() = default;

void GameScreen::createKeyboards()
{
    m_keyboard = std::make_unique<VirtualKeyboard>(m_controller);
    m_keyboardP = std::make_unique<VirtualKeyboard>(m_controller, true);
}

// m_menuTabHD stays null unless isHD is set, so its users test it first and the portrait lists are
// built only when it exists.
void GameScreen::createSideTabs()
{
    m_menuTab = std::make_unique<MenuTab>(m_controller);
    m_menuTabLeft = std::make_unique<MenuTabLeft>(m_controller);
    if (AppShell::isHD)
        m_menuTabHD = std::make_unique<MenuTabHD>(m_controller);
}

// Disposing first also drops a reading or build still under way, so a second call replaces the
// first. Failures while reading, in buildFrom itself and in the later steps all end in onFailure.
void GameScreen::build(const QString& xml, BuildHandlers handlers)
{
    dispose();
    // The largest grid's XML takes a tenth of a second to read.
    const auto onRead = [this, handlers = std::move(handlers)](const Reading& reading) mutable {
        // Copied beforehand because handlers is moved into buildFrom, which may still throw after
        // that.
        const auto onFailure = handlers.onFailure;
        try {
            // The worker hands its failure over as text; throwing it here sends it through the
            // same catch as a failure of buildFrom.
            if (!reading.document)
                throw DecodeError(reading.failure);
            buildFrom(*reading.document, std::move(handlers));
        } catch (const std::exception& failure) {
            if (onFailure)
                onFailure(failure);
        }
    };
    // The XML is captured by value, as the worker may still be reading after build has returned
    // and the caller's string is gone.
    m_reading = m_reader.run<Reading>([xml] { return readPuzzle(xml); }, std::move(onRead));
}

// Runs on the worker, hence static: it touches no member and returns even its exceptions as data.
GameScreen::Reading GameScreen::readPuzzle(const QString& xml)
{
    try {
        PuzzleDocument document = decodePlayable(xml);
        // Words numbered 7, 3, 5 become 3, 5, 7; words with equal numbers keep the order of the
        // document.
        for (WordList* words : {&document.wordsAcross, &document.wordsDown})
            std::ranges::stable_sort(*words, {}, [](const auto& word) { return word->no(); });
        return {.document = std::move(document), .failure = {}};
    } catch (const std::exception& failure) {
        return {.document = std::nullopt, .failure = QString::fromStdString(failure.what())};
    }
}

// Does the quick preparations at once and queues the rest. The order of the steps matters, because
// later ones use the views that earlier ones have made.
void GameScreen::buildFrom(PuzzleDocument document, BuildHandlers handlers)
{
    // Stored before anything else, since the tool bars, the clue screen and the queued steps read
    // the member after this call has returned.
    m_document = std::move(document);
    AppShell::useLandscapeBorders();
    prepareToolBars();
    m_clueScreen = std::make_shared<ClueScreen>(m_controller, m_document.wordsAcross, m_document.wordsDown);

    using Step = TurnSlices::Step;
    std::deque<Step> steps;
    steps.push_back([this](TurnSlices::Deadline deadline) { return m_clueScreen->createSomeRows(deadline); });
    // The painting begins with the board, so that no frame between them paints the grid in one go.
    auto painting = std::make_shared<Step>();
    // The board does not exist yet when the queue is put together, so this step fills the shared
    // holder and the next one calls what it finds there.
    steps.push_back(TurnSlices::once([this, painting] {
        createLandscapeBoard();
        *painting = m_searchTable->painting();
    }));
    steps.push_back([painting](TurnSlices::Deadline deadline) { return (*painting)(deadline); });
    // One word is one piece of work, so a turn can end between two words. The captured pointers
    // lead into m_document, which has to stay unchanged until the steps are done; build keeps to
    // this by stopping them first.
    for (const WordList* words : {&m_document.wordsAcross, &m_document.wordsDown})
        steps.push_back(
            TurnSlices::each(words->size(), [this, words](std::size_t i) { m_menu->addWord((*words)[i]); }));
    steps.push_back(TurnSlices::once([this] { m_menu->finishInit(); }));
    if (m_menuTabHD) {
        // Each takes all the clue rows, which for the largest grid is a piece of work of its own.
        using Port = MenuWrapper::Port;
        // Queued behind finishInit of the landscape lists, because the portrait lists take their
        // rows from those.
        steps.push_back(TurnSlices::once(
            [this] { m_menuIpadP = makePortraitLists(m_controller, Port::PortraitTall, *m_menuTabHD); }));
        steps.push_back(TurnSlices::once(
            [this] { m_menuIpadP2 = makePortraitLists(m_controller, Port::PortraitShort, *m_menuTabHD); }));
    }
    steps.push_back(TurnSlices::once([this] { finishBuild(); }));
    m_building.run(std::move(steps),
                   {.onDone = std::move(handlers.onBuilt), .onFailure = std::move(handlers.onFailure)});
}

// Runs as a single step, so no turn ends with only one copy assembled. Both copies come first,
// since placeBoard needs the board of either orientation.
void GameScreen::finishBuild()
{
    assembleLandscape();
    assemblePortrait();
    placeLandscapeTab(AppShell::myStage().orientation());
    placeBoard();

    // Either board ends the game, so both are passed on as the one signal; dispose clears these
    // subscriptions before it frees the boards.
    for (const auto& board : {m_searchTable, m_searchTableP})
        m_boardEvents += board->listen("gameEnd", [this] { gameEnd.raise(); });
    m_tools->setClue(nullptr, nullptr);
    m_toolsP->setClue(nullptr, nullptr);
}

void GameScreen::stopBuilding()
{
    m_reading.reset();
    m_building.stop();
}

// The build is stopped first, as its steps would otherwise go on using the views freed below.
// Removing the children also takes out keyboards, side tabs and tool bars, but the members keep
// those alive for the next game.
void GameScreen::dispose()
{
    stopBuilding();
    m_boardEvents.clear();
    m_innerGame->removeChildren();
    m_innerGameP->removeChildren();
    disposeOf(m_searchTable);
    disposeOf(m_menu);
    disposeOf(m_menuIpadP);
    disposeOf(m_menuIpadP2);
    disposeOf(m_searchTableP);
    disposeOf(m_clueScreen);
}

// Index 0 puts the game beneath whatever else lies on the layers.
void GameScreen::attach()
{
    m_layers.stageLayer->addChildAt(m_innerGame, 0);
    m_layers.stagePortrait->addChildAt(m_innerGameP, 0);
}

void GameScreen::detach()
{
    m_innerGame->removeFromParent();
    m_innerGameP->removeFromParent();
}

// May be called with no game or during a build: then only the borders and an existing landscape
// tool bar are adjusted, and finishBuild places the rest by the orientation it finds.
void GameScreen::layOut(Orientation orientation)
{
    if (AppShell::myStage().isPortrait())
        AppShell::usePortraitBorders();
    else
        AppShell::useLandscapeBorders();

    if (isBuilt() && AppShell::myStage().isPortrait()) {
        placeBoard();
        if (m_menuTabHD)
            m_menuTabHD->addMenu();
    } else if (isBuilt()) {
        placeLandscapeTab(orientation);
        placeBoard();
    }
    if (m_tools)
        m_tools->resetIt();
}

void GameScreen::switchClueScreen()
{
    if (!isBuilt())
        return;
    // Whichever of board and overview has a parent is the one on show, so no separate flag has to
    // be kept in step.
    const bool toOverview = m_searchTableP->parent() != nullptr;
    if (toOverview) {
        m_searchTableP->removeFromParent();
        m_clueScreen->reinit();
        // Index 0 keeps the overview, like the board it replaces, beneath the tool bars and the
        // keyboard.
        m_innerGameP->addChildAt(m_clueScreen, 0);
    } else {
        m_clueScreen->removeFromParent();
        m_innerGameP->addChildAt(m_searchTableP, 0);
    }
    m_toolsP->infoText().setOverviewMode(toOverview);
}

void GameScreen::prepareToolBars()
{
    // Made during the first build and kept; later games only reset them.
    if (!m_tools) {
        m_tools = std::make_shared<ToolPanel>(m_controller);
        m_toolsP = std::make_shared<ToolPanel>(m_controller, true);
        m_toolsP2 = std::make_shared<ToolPanelPortrait>(m_controller);
        m_tools->setX(topBarX);
        m_toolsP->setX(topBarX);
    }
    m_tools->reset();
    m_toolsP->reset();
    m_toolsP2->reset();
    // Set for every game, because the bars are reused and would otherwise keep the state of the
    // last puzzle.
    m_tools->myBulb()->setEnabled(m_document.solutionIncluded);
    m_toolsP2->myBulb()->setEnabled(m_document.solutionIncluded);
    if (AppShell::isHD) {
        m_toolsP2->previous()->deactivate();
        m_toolsP2->next()->deactivate();
    }
}

void GameScreen::createLandscapeBoard()
{
    // A turn of the device while the game is built moves the borders.
    AppShell::useLandscapeBorders();
    m_searchTable = std::make_shared<SearchTable>(m_controller);
    m_menu = std::make_shared<MenuWrapper>(m_controller, clueListWidth, MenuWrapper::Port::Landscape, m_menuTab.get());
}

// Children are added from bottom to top: board, tool bar, keyboard. The side tab is missing here
// because placeLandscapeTab slips it in at index 1, just above the board.
void GameScreen::assembleLandscape()
{
    AppShell::useLandscapeBorders();
    m_innerGame->addChild(m_searchTable);
    m_menuTab->gpuSprite()->setX(AppShell::screenWidthOrig);
    m_tools->takeAllClues();
    m_innerGame->addChild(m_tools);
    m_innerGame->addChild(m_keyboard->gpuSprite());
    m_keyboard->gpuSprite()->setVisible(true);
    SearchTable::considerKeyboard = true;
}

void GameScreen::assemblePortrait()
{
    AppShell::usePortraitBorders();
    // From this assignment on isBuilt is true, although finishBuild still has work to do.
    m_searchTableP = m_innerGameP->add<SearchTable>(m_controller, true);
    if (m_menuTabHD) {
        m_menuTabHD->gpuSprite()->setX(AppShell::screenHeightOrig);
        m_innerGameP->addChild(m_menuTabHD->gpuSprite());
    }
    m_innerGameP->addChild(m_toolsP);
    m_innerGameP->addChild(m_keyboardP->gpuSprite());
    m_keyboardP->gpuSprite()->setVisible(true);
    // The landscape width is the height in portrait: with a width of 1024 and a viewport start of
    // 0, the bar lies at 1024 - 165 = 859.
    m_toolsP2->setY(AppShell::screenWidthOrig - bottomBarOffset - AppShell::viewportstarty);
    m_innerGameP->addChild(m_toolsP2);
}

// RotatedLeft shows m_menuTab and RotatedRight m_menuTabLeft. Other orientations change nothing,
// so a game built in portrait gets its tab when layOut is called for a landscape one.
void GameScreen::placeLandscapeTab(Orientation orientation)
{
    if (orientation != Orientation::RotatedRight && orientation != Orientation::RotatedLeft)
        return;
    SideTab* shown = m_menuTab.get();
    SideTab* other = m_menuTabLeft.get();
    if (orientation == Orientation::RotatedRight)
        std::swap(shown, other);
    other->gpuSprite()->removeFromParent();
    constexpr int aboveBoard = 1;
    m_innerGame->addChildAt(shown->gpuSprite(), aboveBoard);
    shown->addMenu();
}

// The borders are set to match before the board is told that it is on the stage. As the last
// placing step of a build, this also undoes the portrait borders that assemblePortrait leaves
// behind in landscape.
void GameScreen::placeBoard()
{
    if (AppShell::myStage().isPortrait()) {
        AppShell::usePortraitBorders();
        m_searchTableP->addedToStage();
    } else {
        AppShell::useLandscapeBorders();
        m_searchTable->addedToStage();
    }
}

} // namespace dozu
