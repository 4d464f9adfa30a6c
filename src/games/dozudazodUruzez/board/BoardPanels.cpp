/*
 * Passes the state of the grid and the cursor on to the panels, and reads back from them what the
 * board has to know. It holds nothing but references, so the controller, grid and cursor must
 * outlive it. Each call looks its panel up through the controller and reads the cursor as it
 * stands then; nothing is refreshed by itself, so the caller repeats the calls after a change.
 */
#include "games/dozudazodUruzez/board/BoardPanels.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/LetterBoxes.h"
#include "games/dozudazodUruzez/clueScreen/ClueScreen.h"
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/menu/MenuWrapper.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "games/dozudazodUruzez/tools/ToolPanelPortrait.h"

#include <cmath>

namespace dozu {

namespace {

constexpr double keyboardRoom = 350;
constexpr double solutionKeyRoom = 130;

} // namespace

BoardPanels::BoardPanels(DozudazodUruzez& controller, const Grid& grid, const Cursor& cursor)
    : m_controller(controller)
    , m_grid(grid)
    , m_cursor(cursor)
{
}

Viewport::Room BoardPanels::room() const
{
    // The strip stays open through a puzzle that hides it.
    const SolutionKeyBox& strip = *m_controller.myToolsP()->solutionKeybox();
    // The strip takes room only if all three hold: portrait, opened, and visible for this puzzle.
    // The keyboard's height is rounded down to a whole number: at a scale of 0.75, 262.5 becomes
    // 262.
    const bool showsKey = m_controller.isPortraitInGame() && strip.solutionKeyShown() && strip.gpuSprite()->isVisible();
    return {.borders = ScreenMetrics::borders(),
            .keyboard = isKeyboardUp() ? std::floor(keyboardRoom * m_controller.myKeyboard().myScale()) : 0,
            .solutionKey = showsKey ? solutionKeyRoom : 0};
}

LetterInput::Tool BoardPanels::tool(bool portrait) const
{
    // The two layouts have a pencil button each, whose states are read separately; the caller says
    // which one counts.
    const bool isPencil =
        portrait ? m_controller.myToolsP2()->myPencil()->status() : m_controller.myTools()->myPencil()->status();
    return isPencil ? LetterInput::Tool::Pencil : LetterInput::Tool::Pen;
}

StopWatchWrapper& BoardPanels::timer() const
{
    return *m_controller.myTools()->timer();
}

void BoardPanels::markClueLists() const
{
    m_controller.menu()->mark(m_cursor.word(), m_cursor.crossingWord(), m_cursor.crossingWords());
}

void BoardPanels::markClueBars() const
{
    for (ToolPanel* bar : {m_controller.myTools(), m_controller.myToolsP()})
        bar->setClue(m_cursor.word(), m_cursor.crossingWord());
}

void BoardPanels::markOverview() const
{
    // Without a square the old mark has to go, or the overview would still show the place the
    // cursor has left.
    if (const auto square = m_cursor.square())
        m_controller.clueScreen()->markPos(square->x(), square->y(), m_cursor.word()->across());
    else
        unmarkOverview();
}

void BoardPanels::unmarkOverview() const
{
    m_controller.clueScreen()->unselectAll();
}

void BoardPanels::mirror(const TableCell& cell) const
{
    m_controller.clueScreen()->drawChar(cell);
}

void BoardPanels::checkWordy(const Word& word) const
{
    // A word that is not finished is passed over, so this call does not take back a mark set
    // earlier.
    if (m_grid.isFinished(word))
        m_controller.menu()->done(word);
}

void BoardPanels::feedInputBox() const
{
    Infobox& box = *m_controller.myTools()->infobox();
    // There are three outcomes: without a word or a raised keyboard the box is emptied; with
    // `keyboard()` shown it gets the word's boxes; and if only another keyboard is up, it keeps
    // what it had.
    if (!m_cursor.word() || !isKeyboardUp())
        box.setInfoText(std::nullopt);
    else if (m_controller.keyboard().keyboardShown())
        box.setInfoText(wordBoxes(m_grid, m_cursor));
}

void BoardPanels::initSolutionKey() const
{
    // The squares keep the order of the puzzle's entries, and a puzzle without a solution key
    // hands on an empty list.
    std::vector<QPoint> squares;
    for (const SolutionKeyEntry& entry : m_grid.puzzle().solutionKeys)
        squares.emplace_back(entry.x, entry.y);
    m_controller.myToolsP()->solutionKeybox()->init(squares);
}

void BoardPanels::feedSolutionKey() const
{
    m_controller.myToolsP()->solutionKeybox()->setInfoText(solutionKeyBoxes(m_grid, m_cursor));
}

void BoardPanels::showUndoState(const UndoList& list) const
{
    if (!ScreenMetrics::isHD)
        return;
    m_controller.myToolsP2()->previous()->setEnabled(list.canUndo());
    m_controller.myToolsP2()->next()->setEnabled(list.canRedo());
}

void BoardPanels::showKeyboards() const
{
    // This only undoes the invisibility set by `hideKeyboards`; it does not call for a keyboard to
    // open.
    for (VirtualKeyboard* keyboard : {&m_controller.keyboard(), &m_controller.keyboardP()})
        keyboard->gpuSprite()->setVisible(true);
}

void BoardPanels::hideKeyboards() const
{
    for (VirtualKeyboard* keyboard : {&m_controller.keyboard(), &m_controller.keyboardP()}) {
        keyboard->hideKeyboardOnce();
        keyboard->gpuSprite()->setVisible(false);
    }
}

bool BoardPanels::isKeyboardUp() const
{
    // While the shared `considerKeyboard` flag is off, an open keyboard counts as down: `room`
    // reserves nothing for it and `feedInputBox` empties the box.
    return SearchTable::considerKeyboard && m_controller.myKeyboard().keyboardShown();
}

} // namespace dozu
