/*
 * Leads a puzzle from the list through opening, play, details and end, and back to the list.
 * `startGame()` fetches a saved game if one is needed, then the wait screen covers the build of
 * the board, and `showGame()` begins play. `enter()` sets the phase and puts list or board on the
 * stage; most other calls test the phase first, so one that comes too late does nothing. The
 * play-time counter and saving go together: whatever interrupts play stops the one and does the
 * other.
 */
#include "games/dozudazodUruzez/GameLifecycle.h"

#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic.h"
#include "games/dozudazodUruzez/menu/MenuTabHD.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "platform/time/Clock.h"

namespace dozu {
namespace {

constexpr double autosaveInterval = 240'000;

} // namespace

GameLifecycle::GameLifecycle(DozudazodUruzez& controller, GameScreen& screen, const ScreenLayers& layers,
                             std::function<void()> freeOrientation)
    : m_controller(controller)
    , m_screen(screen)
    , m_layers(layers)
    , m_freeOrientation(std::move(freeOrientation))
    , m_waitScreen(layers)
    , m_results(controller, layers)
    , m_gameEnd(screen.gameEnd.listen([this] { gameOver(); }))
{
    // The timer runs on outside games too; `savePuzzle()` ignores those ticks.
    m_saveMe.startRepeating(autosaveInterval, [this] { savePuzzle(); });
}

std::optional<StoreDelegate::GameInPlay> GameLifecycle::gameInPlay() const
{
    // While a game opens, `m_activePuzzle` is already the new puzzle but its board is not ready. A
    // snapshot taken then could store the wrong board under the new puzzle.
    if (m_phase == Phase::Opening || !m_screen.isBuilt())
        return std::nullopt;
    return StoreDelegate::GameInPlay{.puzzle = m_activePuzzle,
                                     .board = m_screen.searchTable()->snapshot(),
                                     .playedSeconds = m_screen.tools()->timer()->originalTime()};
}

void GameLifecycle::startGame(std::shared_ptr<APuzzleObject> puzzle)
{
    // The phase changes first, so that nothing is saved from here on, then the steps and the build
    // of an earlier opening are dropped before they can act on the new puzzle.
    enter(Phase::Opening);
    m_waitScreen.dropSteps();
    m_screen.stopBuilding();
    stopCounter();

    // Cleared before it is set, so that restarting the same puzzle leaves its mark on.
    if (m_activePuzzle)
        m_activePuzzle->setIsLastPlayer(false);
    m_activePuzzle = std::move(puzzle);
    ListElementBasic::setChosenInfoPuzzle(m_activePuzzle);
    m_activePuzzle->setIsLastPlayer(true);

    // Played before, but its state is not in memory. The listener is in place before the read
    // starts, so even an immediate answer is heard. A puzzle with a play date of 0 goes straight
    // on.
    if (m_activePuzzle->lastPlayDate() > 0 && !m_activePuzzle->savedState()) {
        m_savedGameRead = m_activePuzzle->listen(RecordEvent::savedStateReload, [this] { doinitcont(); });
        m_controller.puzzleHandler().loadPuzzleState(m_activePuzzle);
    } else {
        doinitcont();
    }
    if (!m_activePuzzle->imported())
        m_controller.backendHandler().writePlaystat(m_activePuzzle->id(), false);
}

void GameLifecycle::doinitcont()
{
    // Ends the listening, or a later reload of this puzzle's state would open it a second time.
    m_savedGameRead.reset();
    if (m_activePuzzle->isSavedStateUnreadable())
        abandonOpening("its saved game cannot be read");
    else
        m_waitScreen.showWaitScreen([this] { loadComplete(); }, [this] { showGame(); });
}

void GameLifecycle::loadComplete()
{
    m_screen.build(m_activePuzzle->xml(),
                   {.onBuilt = [this] { m_waitScreen.setFadeEnd(); },
                    .onFailure = [this](const std::exception& failure) { abandonOpening(failure.what()); }});
}

void GameLifecycle::showGame()
{
    // The board is filled before the phase becomes `Playing`, as from then on `gameInPlay()` gives
    // it out for saving.
    if (const auto& saved = m_activePuzzle->savedState())
        m_screen.searchTable()->restore(*saved);
    enter(Phase::Playing);
    if (MenuTabHD* tab = m_screen.menuTabHD())
        tab->checkKeyboard();
    startCounter();
    if (!m_activePuzzle->savedState())
        m_controller.showInfoDialog(*m_activePuzzle);
}

// A puzzle already solved gets neither keyboard nor running counter, but still shows its time.
// Otherwise a saved game with 125 seconds played goes on from 125, and a first game starts at 0.
void GameLifecycle::startCounter()
{
    StopWatchWrapper& counter = *m_screen.tools()->timer();
    counter.setOriginalTime(m_activePuzzle->_time());
    SearchTable::considerKeyboard = !m_activePuzzle->isFinished();
    if (!SearchTable::considerKeyboard) {
        m_screen.searchTable()->keyboardOff();
        return;
    }
    m_screen.searchTable()->keyboardOn();
    counter.startTimer(m_activePuzzle->savedState() ? m_activePuzzle->_time() : 0);
    // The app may have gone to the background during the opening, before this counter ran;
    // `focusIn()` sets it going again.
    if (m_isInBackground)
        counter.stopTimer();
}

// Saves nothing, so a stored game that could not be read is left as it is.
void GameLifecycle::abandonOpening(const char* reason)
{
    qWarning("Puzzle %.0f cannot be opened: %s", m_activePuzzle->id(), reason);
    shutDownGame();
    m_layers.listview->refresh();
}

void GameLifecycle::gameOver()
{
    if (m_phase != Phase::Playing)
        return;
    // Must come before `enter()`: in `Finished` the status is no longer `InGame`, and
    // `savePuzzle()` would skip the completed board.
    interrupt();
    enter(Phase::Finished);
    if (isPrizeDrawDue())
        m_controller.backendHandler().writePlaystat(m_activePuzzle->id(), true);
}

bool GameLifecycle::isPrizeDrawDue() const
{
    return m_activePuzzle->prizedraw() && !m_activePuzzle->solutionIncluded();
}

void GameLifecycle::gotoInfoScreen()
{
    if (m_phase != Phase::Playing)
        return;
    // The board is detached for the details but not disposed of, so `returnIntoGame()` can show it
    // again without a build.
    interrupt();
    ListElementBasic::setChosenInfoPuzzle(m_activePuzzle);
    enter(Phase::Details);
    m_layers.listview->setStatus(ListScreenMode::Info);
}

void GameLifecycle::returnIntoGame()
{
    if (m_phase != Phase::Details)
        return;
    enter(Phase::Playing);
    continueCounter();
}

void GameLifecycle::shutDownGame()
{
    enter(Phase::List);
    // A saved game still being read must not open the board after the user has left.
    m_savedGameRead.reset();
    m_waitScreen.dismiss();
    disposeSearchTable();
}

void GameLifecycle::showListScreen()
{
    leaveGame();
    m_controller.updateContent();
}

void GameLifecycle::showListScreenAfterGameOver()
{
    if (m_phase == Phase::Finished)
        leaveGame();
}

void GameLifecycle::leaveGame()
{
    if (m_phase != Phase::Opening && m_screen.isBuilt()) {
        // Saved directly, as `savePuzzle()` would refuse a finished game. A game left while
        // opening keeps its old play date.
        m_controller.puzzleHandler().savePresentPuzzleState();
        m_activePuzzle->setLastPlayDate(Clock::now());
    }
    shutDownGame();
    m_layers.listview->resort();
}

void GameLifecycle::disposeSearchTable()
{
    stopCounter();
    m_screen.dispose();
    m_activePuzzInaGame.clear();
}

void GameLifecycle::focusIn()
{
    // Reset first, as `continueCounter()` does nothing while it is set.
    m_isInBackground = false;
    m_activePuzzInaGame.clear();
    m_controller.backendHandler().writeSubscribers();
    continueCounter();
}

void GameLifecycle::focusOut()
{
    m_isInBackground = true;
    if (DozudazodUruzez::status() == DozudazodUruzez::Status::InGame)
        interrupt();
    else
        m_activePuzzInaGame.clear();
}

void GameLifecycle::savePuzzle()
{
    if (DozudazodUruzez::status() != DozudazodUruzez::Status::InGame)
        return;
    // The mark with the puzzle's id outlasts a stay in the background; `focusIn()` and
    // `disposeSearchTable()` clear it.
    m_activePuzzInaGame.setValue("state", m_activePuzzle->id());
    m_controller.puzzleHandler().savePresentPuzzleState();
}

void GameLifecycle::interrupt()
{
    stopCounter();
    savePuzzle();
}

void GameLifecycle::continueCounter()
{
    // The board gives up its keyboard exactly while its puzzle is complete.
    if (m_phase == Phase::Playing && SearchTable::considerKeyboard && !m_isInBackground)
        m_screen.tools()->timer()->continueTimer();
}

void GameLifecycle::stopCounter()
{
    // There are no tools until the first game has been built.
    if (m_screen.tools())
        m_screen.tools()->timer()->stopTimer();
}

void GameLifecycle::enter(Phase phase)
{
    m_phase = phase;
    // The board stays on the stage under the prize-draw form or the results. `Opening` leaves the
    // stage alone too and just fades old results out.
    if (phase == Phase::Finished) {
        m_results.showTurnRequest();
        if (isPrizeDrawDue())
            m_controller.showPrizedrawDialog();
        else
            m_results.showResults();
        return;
    }
    m_results.fadeOut();
    if (phase == Phase::List || phase == Phase::Details)
        putListOnScreen();
    else if (phase == Phase::Playing)
        putGameOnScreen();
}

void GameLifecycle::putListOnScreen()
{
    m_screen.detach();
    // Index 0 puts the list beneath whatever else the portrait stage holds.
    m_layers.stagePortrait->addChildAt(m_layers.listview, 0);
    AppShell::myStage().setAspectRatio(AspectRatio::Portrait);
}

void GameLifecycle::putGameOnScreen()
{
    // The list leaves its parent but lives on, as `m_layers` still holds it.
    m_layers.listview->removeFromParent();
    m_screen.attach();
    m_freeOrientation();
}

} // namespace dozu
