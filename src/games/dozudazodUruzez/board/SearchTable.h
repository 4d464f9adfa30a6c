#pragma once

#include "games/dozudazodUruzez/board/rules/LetterStatistics.h"
#include "platform/display/Sprite.h"
#include "platform/events/TurnSlices.h"

#include <QPoint>

namespace dozu {

class DozudazodUruzez;
class Grid;
struct BoardSnapshot;
struct PuzzleState;
class Word;

/// The crossword board. Each puzzle has two, one per orientation, which show one grid with one selection, so a command
/// means the same on either. Commands that need a selected square do nothing without one.
///
/// Raises "gameEnd", once, when the player's input completes the puzzle.
class SearchTable : public Sprite {
public:
    /// The direction that `select` is to take where the square has such a word.
    enum class Force { None, Across, Down };

    /// Whether an open keyboard counts: for the room kept below the grid, and for feeding the input box.
    static inline bool considerKeyboard = true;

    /// The landscape board builds the grid of the controller's puzzle; the portrait board, made after it, joins it.
    /// The tool bars and the clue overview exist by then.
    explicit SearchTable(DozudazodUruzez& controller, bool portrait = false);
    ~SearchTable() override;

    /// Paints the grid of the landscape board, a band of rows at a time; unless it runs, the grid is painted in one go
    /// at the board's first frame.
    TurnSlices::Step painting();
    /// Makes this board the one that shows the grid, and places the grid in its orientation's free area.
    void addedToStage();
    /// Frees the textures and stops all motion at once.
    void disposeAll();

    /// Draws every letter again, on the board and in the clue overview.
    static void drawWholeChars();
    /// Draws the whole grid again after a loss of the GPU context.
    static void contextCreate();

    // The grid.

    const Grid& theGrid() const;
    /// What a saved game is made from.
    BoardSnapshot snapshot() const;
    /// Writes a saved game into the fresh grid and shows it: on the board, in the clue overview, in the clue lists
    /// (`recheckAll`) and in the solution-key strip.
    void restore(const PuzzleState& state);
    /// The pen letters row by row, with a blank for each black or empty square.
    QString letters() const;
    LetterStatistics letterStatistics() const;
    int faultsStatistics() const;
    /// Where a square lies on the stage.
    QRectF squareOnStage(QPoint square) const;

    // The selection.

    std::optional<QPoint> selectedCell() const;
    /// Null while nothing is selected.
    const Word* activeWord() const;

    /// Selecting the selected square again changes the direction. A square without a word cannot be selected.
    /// `checkBox` false leaves the input box as it is.
    void select(QPoint square, Force force = Force::None, bool checkBox = true);
    /// Selects one of the puzzle's own words at its first square.
    void selectWord(const Word& word);
    /// Changes the direction at the selected square.
    void enterEvent();
    void unSelect();
    /// Runs the end check and advances the cursor.
    void skipEvent();
    /// Moves the cursor back.
    void skipEvent2();

    // The letters.

    /// Enters one letter, in pen or pencil as the pencil button says, and advances the cursor.
    void charInput(const QString& letter);
    /// Clears the selected square and moves the cursor back.
    void delEvent();
    /// Turn pencil letters into pen letters: those of the active word, and all of them.
    void sonderPencil();
    void sonderPencilMax();
    void autoSolveLetter();
    void autoSolveWord();
    void undo();
    void redo();
    void clearAll();
    void solveAll();

    // The panels.

    void keyboardOn();
    void keyboardOff();
    /// Reports every finished word to the clue lists, silently.
    void recheckAll();
    /// Reports the active word and those that cross it, where they are finished.
    void checkDone();
    /// Feed the input box and the solution-key strip.
    void checkInfoBox();
    void checkSolutionKeyBox();

private:
    struct Shared;

    void mouseDown(QPoint square);
    void showSelection(bool checkBox = true, bool markOverview = true);
    void showMove(bool moved);
    void showUndone(std::optional<QPoint> square);
    void redrawChar(QPoint square);
    void redrawWord(const Word& word);
    void feedBoxes();
    void concludeChange();
    void checkEnding();

    static inline std::weak_ptr<Shared> s_current;

    std::shared_ptr<Shared> m_shared;
    bool m_isPortrait;
    Subscriptions m_subscriptions;
};

} // namespace dozu
