/*
 * Runs the board of a puzzle: taps, keys, hints and undo go to the cursor or the letter input, and
 * the outcome is carried to the picture, the clue panels and the boxes. A landscape and a portrait
 * instance work on one `Shared`; the landscape one makes it and alone subscribes to frames and
 * taps. A change of letters is first written to the grid, then redrawn, and then the words it
 * touches are checked. `showSelection` is where a new selection reaches the view and the panels.
 */
#include "games/dozudazodUruzez/board/SearchTable.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/Sounds.h"
#include "games/dozudazodUruzez/board/BoardBackground.h"
#include "games/dozudazodUruzez/board/BoardPanels.h"
#include "games/dozudazodUruzez/board/GridView.h"
#include "games/dozudazodUruzez/model/AOptionsObject.h"
#include "games/dozudazodUruzez/model/PuzzleState.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/tools/StopWatchWrapper.h"
#include "platform/events/Lifetime.h"

namespace dozu {

namespace {

/// What carries over from one puzzle to the next.
struct Habits {
    bool lastAcross = true;
};

ClassWide<Habits> habits;

GridPicture::Style chosenStyle()
{
    const AOptionsObject& options = OptionsDialog::theOptionsObject();
    return {.insetBlackSquares = options.squareStyle() != 0, .clueNumbers = options.showClueNumbers()};
}

Cursor::WalkRules chosenWalkRules()
{
    return {.skipFilled = OptionsDialog::skipFilled(), .autoJump = OptionsDialog::autoJump()};
}

} // namespace

/// What the two boards of a puzzle have in common.
struct SearchTable::Shared {
    explicit Shared(DozudazodUruzez& controller)
        : grid(controller.puzzleDocument())
        , panels(controller, grid, cursor)
        , view(std::make_shared<GridView>(grid, chosenStyle(), [this] { return panels.room(); }))
    {
    }

    // The order of these members matters: the cursor and the input refer to the grid, the panels
    // to the grid and the cursor, and the view asks the panels for its room.
    Grid grid;
    Cursor cursor{grid, habits->lastAcross};
    LetterInput input{grid};
    BoardPanels panels;
    std::shared_ptr<GridView> view;
};

// The landscape board must be made first and still be alive, since the portrait one takes its
// state from `s_current`.
SearchTable::SearchTable(DozudazodUruzez& controller, bool portrait)
    : m_shared(portrait ? std::shared_ptr(s_current) : std::make_shared<Shared>(controller))
    , m_isPortrait(portrait)
{
    const QSizeF landscapeScreen(controller.width(), controller.height());
    add<BoardBackground>(portrait ? landscapeScreen.transposed() : landscapeScreen);
    if (portrait)
        return;

    // The landscape board stays on the stage in both orientations, also while the clue overview is shown.
    m_subscriptions += onFrame([this] { m_shared->view->step(); });
    m_subscriptions += m_shared->view->tapped.listen([this](QPoint square) { mouseDown(square); });
    addChild(m_shared->view);
    // Does not keep the state alive, so those who go through it must test what `lock` gives them.
    s_current = m_shared;
    m_shared->panels.initSolutionKey();
    checkSolutionKeyBox();
}

SearchTable::~SearchTable() = default;

TurnSlices::Step SearchTable::painting()
{
    return m_shared->view->painting();
}

void SearchTable::addedToStage()
{
    // There is one view for both boards: whichever board comes on stage takes it as its child and
    // fits it to its own orientation.
    addChild(m_shared->view);
    m_shared->view->enter(m_isPortrait);
}

void SearchTable::disposeAll()
{
    // The frame steps must end before the view is disposed of, or a change of zoom could paint the
    // freed textures again.
    m_subscriptions.clear();
    m_shared->view->dispose();
    // The state of a puzzle opened since then is left alone.
    if (s_current.lock() == m_shared)
        s_current.reset();
}

void SearchTable::drawWholeChars()
{
    if (const auto shared = s_current.lock()) {
        shared->view->picture().drawWholeChars();
        for (const TableCell& cell : shared->grid.cells())
            shared->panels.mirror(cell);
    }
}

void SearchTable::contextCreate()
{
    if (const auto shared = s_current.lock()) {
        shared->view->repaint();
        shared->panels.markOverview();
    }
}

const Grid& SearchTable::theGrid() const
{
    return m_shared->grid;
}

BoardSnapshot SearchTable::snapshot() const
{
    return theGrid().snapshot();
}

void SearchTable::restore(const PuzzleState& state)
{
    m_shared->input.restore(state);
    drawWholeChars();
    // Restoring may change any word, while `checkDone` looks only around the active one.
    recheckAll();
    feedBoxes();
}

QString SearchTable::letters() const
{
    return theGrid().letters();
}

LetterStatistics SearchTable::letterStatistics() const
{
    return theGrid().letterStatistics();
}

int SearchTable::faultsStatistics() const
{
    return theGrid().faultsStatistics();
}

QRectF SearchTable::squareOnStage(QPoint square) const
{
    return m_shared->view->squareOnStage(square);
}

std::optional<QPoint> SearchTable::selectedCell() const
{
    return m_shared->cursor.square();
}

const Word* SearchTable::activeWord() const
{
    return m_shared->cursor.word();
}

void SearchTable::select(QPoint square, Force force, bool checkBox)
{
    // `Force::None` leaves the direction to the cursor; otherwise true stands for across and false
    // for down.
    const auto across = force == Force::None ? std::nullopt : std::optional(force == Force::Across);
    // The overview is marked only for a selection without a forced direction. Where the cursor
    // reports no change, a square outside the grid takes the overview's marks away, and one inside
    // leaves them.
    if (m_shared->cursor.select(square, across))
        showSelection(checkBox, force == Force::None);
    else if (!theGrid().contains(square))
        m_shared->panels.unmarkOverview();
}

void SearchTable::selectWord(const Word& word)
{
    if (m_shared->cursor.selectWord(word))
        showSelection();
}

void SearchTable::enterEvent()
{
    // The same call as for a tap on the selected square.
    if (const auto square = selectedCell())
        select(*square);
}

void SearchTable::unSelect()
{
    m_shared->cursor.clear();
    showSelection();
}

void SearchTable::skipEvent()
{
    if (!selectedCell())
        return;
    // `charInput` relies on this for its own check of the ending, so it must stay ahead of the
    // move or be made there.
    checkEnding();
    showMove(m_shared->cursor.advance(chosenWalkRules()));
}

void SearchTable::skipEvent2()
{
    showMove(m_shared->cursor.retreat(chosenWalkRules()));
}

void SearchTable::charInput(const QString& letter)
{
    const auto square = selectedCell();
    // Only a single UTF-16 unit is taken; empty text and characters made of a surrogate pair are
    // ignored.
    if (!square || letter.size() != 1)
        return;
    // Both boards share the panels, so the tool is asked for by orientation.
    const LetterInput::Tool tool = m_shared->panels.tool(m_isPortrait);
    if (tool == LetterInput::Tool::Pencil)
        Sounds::playWriting();
    m_shared->input.type(*square, letter.front(), tool);
    m_shared->panels.showUndoState(m_shared->input.undoList());
    redrawChar(*square);
    // Must come before `skipEvent`, which may move the cursor into another word and leave the one
    // just typed in unchecked.
    checkDone();
    skipEvent();
}

void SearchTable::delEvent()
{
    const auto square = selectedCell();
    if (!square)
        return;
    m_shared->input.erase(*square);
    m_shared->panels.showUndoState(m_shared->input.undoList());
    redrawChar(*square);
    // Steps back after erasing, so repeated calls clear a word from its end.
    skipEvent2();
}

void SearchTable::sonderPencil()
{
    if (const Word* word = activeWord()) {
        m_shared->input.inkWord(*word);
        redrawWord(*word);
        concludeChange();
    }
}

void SearchTable::sonderPencilMax()
{
    m_shared->input.inkAll();
    drawWholeChars();
    // Every word may have changed, and `concludeChange` checks just the active word and its
    // crossings.
    recheckAll();
    concludeChange();
}

void SearchTable::autoSolveLetter()
{
    // Without a selected square, or if the input gives no hint, nothing is redrawn or checked.
    if (const auto square = selectedCell(); square && m_shared->input.hint(*square)) {
        redrawChar(*square);
        concludeChange();
    }
}

void SearchTable::autoSolveWord()
{
    if (const Word* word = activeWord()) {
        m_shared->input.hintWord(*word);
        redrawWord(*word);
        concludeChange();
    }
}

void SearchTable::undo()
{
    showUndone(m_shared->input.undo());
}

void SearchTable::redo()
{
    showUndone(m_shared->input.redo());
}

void SearchTable::clearAll()
{
    m_shared->input.clearAll();
    m_shared->panels.showUndoState(m_shared->input.undoList());
    drawWholeChars();
    considerKeyboard = true;
    keyboardOn();
    feedBoxes();
    m_shared->panels.timer().startTimer(0);
}

void SearchTable::solveAll()
{
    const bool isSolved = m_shared->input.solveAll();
    // Shown before the early return, so the undo state is also current when solving fails.
    m_shared->panels.showUndoState(m_shared->input.undoList());
    if (!isSolved)
        return;
    drawWholeChars();
    considerKeyboard = false;
    keyboardOff();
    // Unlike `concludeChange`, this path does not call `checkEnding`, so it does not dispatch
    // `gameEnd` itself.
    feedBoxes();
    m_shared->panels.timer().stopTimer();
}

void SearchTable::keyboardOn()
{
    m_shared->panels.showKeyboards();
}

void SearchTable::keyboardOff()
{
    m_shared->panels.hideKeyboards();
}

void SearchTable::recheckAll()
{
    for (const bool across : {true, false}) {
        for (const auto& word : theGrid().words(across))
            m_shared->panels.checkWordy(*word);
    }
}

void SearchTable::checkInfoBox()
{
    m_shared->panels.feedInputBox();
}

void SearchTable::checkSolutionKeyBox()
{
    m_shared->panels.feedSolutionKey();
}

void SearchTable::mouseDown(QPoint square)
{
    // The square must lie in the grid, which `GridView` makes sure of before it raises `tapped`.
    if (theGrid().at(square).isBlack()) {
        unSelect();
        // `showSelection` passes over the clue lists when no word is active, so they are brought
        // up to date here.
        m_shared->panels.markClueLists();
    } else {
        select(square);
    }
}

void SearchTable::showSelection(bool checkBox, bool markOverview)
{
    const BoardPanels& panels = m_shared->panels;
    m_shared->view->show(m_shared->cursor);
    // The clue lists keep their last marks, from which the previous and next buttons go on.
    if (activeWord())
        panels.markClueLists();
    // Called without an active word too, unlike the lists, so that the bars follow a cleared
    // selection.
    panels.markClueBars();
    if (checkBox)
        checkInfoBox();
    checkSolutionKeyBox();
    if (markOverview)
        panels.markOverview();
}

void SearchTable::showMove(bool moved)
{
    // If the cursor stayed where it was, the highlights still hold, but the letter may have
    // changed, so the boxes are fed alone.
    if (moved)
        showSelection();
    else
        feedBoxes();
}

void SearchTable::showUndone(std::optional<QPoint> square)
{
    if (!square)
        return;
    m_shared->panels.showUndoState(m_shared->input.undoList());
    redrawChar(*square);
    // The comparison comes first, so that a square already selected is not selected a second time,
    // which is what `enterEvent` does on purpose.
    showMove(square != selectedCell() && m_shared->cursor.select(*square));
    // After the move, so that the active word is the one at the changed square; in `charInput` the
    // order is the reverse, as the letter is typed before the cursor moves.
    checkDone();
}

void SearchTable::redrawChar(QPoint square)
{
    const TableCell& cell = theGrid().at(square);
    m_shared->view->picture().redrawChar(cell);
    // The letter is shown in the panels as well as in the picture, and both must change together.
    m_shared->panels.mirror(cell);
}

void SearchTable::redrawWord(const Word& word)
{
    for (int i = 0; i < word.length(); ++i)
        redrawChar(word.square(i));
}

void SearchTable::feedBoxes()
{
    checkInfoBox();
    checkSolutionKeyBox();
}

void SearchTable::concludeChange()
{
    // For changes that leave the cursor in place: the selection need not be shown again.
    feedBoxes();
    checkDone();
    checkEnding();
}

void SearchTable::checkDone()
{
    const Word* active = activeWord();
    if (!active)
        return;
    m_shared->panels.checkWordy(*active);
    for (int i = 0; i < active->length(); ++i) {
        // A hint or ink for a whole word can change each crossing word, so all are checked: for a
        // word of 5 letters up to six words. Squares without a crossing word give null.
        if (const Word* crossing = theGrid().at(active->square(i)).word(!active->across()))
            m_shared->panels.checkWordy(*crossing);
    }
}

void SearchTable::checkEnding()
{
    if (m_shared->input.checkEnding())
        dispatchEvent("gameEnd");
}

} // namespace dozu
