#pragma once

#include "games/dozudazodUruzez/GameScreen.h"
#include "games/dozudazodUruzez/ResultsOverlay.h"
#include "games/dozudazodUruzez/WaitScreen.h"
#include "games/dozudazodUruzez/store/StoreDelegate.h"
#include "platform/device/KeyValueStore.h"

namespace dozu {

/// The course of a game, from the tap on a puzzle back to the list. It keeps the game saved, and names its puzzle
/// in the store "ingamepuzzle" for as long as the game may be cut off, so that the next start resumes it.
class GameLifecycle {
public:
    enum class Phase {
        List,
        Opening, ///< From `startGame` until the saved letters are on the board. Nothing is saved meanwhile.
        Playing,
        Details, ///< The list screen shows the puzzle's details over the game.
        Finished,
    };

    /// `freeOrientation` is called whenever the game comes onto the screen.
    GameLifecycle(DozudazodUruzez& controller, GameScreen& screen, const ScreenLayers& layers,
                  std::function<void()> freeOrientation);

    Phase phase() const { return m_phase; }
    /// Whether a game, or the overlay over a finished one, is on the screen.
    bool isGameShown() const { return m_phase == Phase::Playing || m_phase == Phase::Finished; }
    const std::shared_ptr<APuzzleObject>& activePuzzle() const { return m_activePuzzle; }
    std::optional<StoreDelegate::GameInPlay> gameInPlay() const;

    WaitScreen& waitScreen() { return m_waitScreen; }

    void startGame(std::shared_ptr<APuzzleObject> puzzle);
    void gotoInfoScreen();
    void returnIntoGame();
    void shutDownGame();
    void showListScreen();
    void showListScreenAfterGameOver();
    void continueAfterGameOverDialog() { m_results.fadeOut(); }
    void disposeSearchTable();
    void focusIn();
    void focusOut();

private:
    void doinitcont();
    void loadComplete();
    void showGame();
    void startCounter();
    void abandonOpening(const char* reason);
    void gameOver();

    /// The one way into a phase. It puts up the screen that the phase shows, whatever came before and whatever is
    /// still on its way: the list in `List` and `Details`, the game in `Playing`, and over a finished game its results
    /// or the prize-draw form. Every other phase takes the results away; the wait screen covers an opening game.
    void enter(Phase phase);
    bool isPrizeDrawDue() const;

    void savePuzzle();
    void interrupt();
    void continueCounter();
    void stopCounter();
    void leaveGame();
    void putListOnScreen();
    void putGameOnScreen();

    DozudazodUruzez& m_controller;
    GameScreen& m_screen;
    const ScreenLayers& m_layers;
    std::function<void()> m_freeOrientation;
    WaitScreen m_waitScreen;
    ResultsOverlay m_results;
    KeyValueStore m_activePuzzInaGame{"ingamepuzzle"};

    Phase m_phase = Phase::List;
    bool m_isInBackground = false;
    std::shared_ptr<APuzzleObject> m_activePuzzle;
    Subscription m_savedGameRead;
    Subscription m_gameEnd;
    Timer m_saveMe;
};

} // namespace dozu
