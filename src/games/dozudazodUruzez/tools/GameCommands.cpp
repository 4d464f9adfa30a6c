/*
 * Translates button events and sheet choices into calls on the board, the tool bars and the puzzle
 * store, all reached through the controller. Board commands are wrapped by `onBoard`, so they find
 * their board when they run and not when they are wired. The two sheets list their options with a
 * condition each, and `showSheet` links the offered ones to events of its own dispatcher. Solving
 * and clearing also save the puzzle's state.
 */
#include "games/dozudazodUruzez/tools/GameCommands.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/menu/MenuWrapper.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "games/dozudazodUruzez/tools/ToolPanelPortrait.h"

namespace dozu {

GameCommands::GameCommands(DozudazodUruzez& controller)
    : m_controller(controller)
{
}

GameCommands::Action GameCommands::onBoard(std::function<void(SearchTable&)> command) const
{
    // The action holds `this`, so it must not run after this object is gone. Without a board it
    // does nothing.
    return [this, command = std::move(command)] {
        if (SearchTable* board = m_controller.searchTable())
            command(*board);
    };
}

// Subscriptions are added to those already held, so a second tool bar can be wired without cutting
// off the first. The pencil is captured by reference and has to outlive its subscription.
void GameCommands::connectSolvingTools(EventDispatcher& direction, PencilButton& pencil, HintButton& star)
{
    m_buttons += direction.listen("interaction", onBoard(&SearchTable::enterEvent));
    m_buttons += pencil.listen("interaction", [this, &pencil] { setPencilMode(pencil.status()); });
    m_buttons += pencil.listen("sonder", onBoard(&SearchTable::sonderPencil));
    m_buttons += star.listen("autoSolve", onBoard(&SearchTable::autoSolveLetter));
    m_buttons += star.listen("sonder", onBoard(&SearchTable::autoSolveWord));
}

void GameCommands::stepThroughClues(int step) const
{
    const MenuWrapper* clueLists = m_controller.menu();
    const Word* selected = clueLists ? clueLists->selectedWord() : nullptr;
    if (!selected)
        return;
    const PuzzleDocument& puzzle = m_controller.puzzleDocument();
    const WordList& words = selected->across() ? puzzle.wordsAcross : puzzle.wordsDown;
    // Words are matched by address, not by content, so the selected word must be the very object
    // that the document holds. Otherwise nothing happens.
    const auto found = std::ranges::find(words, selected, [](const auto& word) { return word.get(); });
    if (found == words.end())
        return;
    const auto count = std::ssize(words);
    // Adding the count keeps the index from going negative. With 10 words, -1 from the first gives
    // (0 - 1 + 10) % 10 = 9, and 1 from the last gives (9 + 1 + 10) % 10 = 0.
    m_controller.searchTable()->selectWord(*words[(found - words.begin() + step + count) % count]);
}

void GameCommands::showLandscapeSheet()
{
    // The values are positions in the "IngameMenuL" list, so their order must follow the order of
    // the texts.
    enum Text { Cancel, ToggleInputBox, Solve, Clear };
    const QStringList& texts = TextHandler::list("IngameMenuL");
    const APuzzleObject& puzzle = *m_controller.activePuzzle();
    const bool isOpen = !puzzle.isFinished();
    showSheet(texts[Cancel], {{true, {texts[ToggleInputBox]}, [this] { toggleInputBox(); }},
                              {isOpen && puzzle.solutionIncluded(), {texts[Solve]}, solveAll()},
                              {isOpen, {TextHandler::text("umstellen")}, onBoard(&SearchTable::sonderPencilMax)},
                              {true, DropinRow::destructive(texts[Clear]), clearAll()}});
}

void GameCommands::showPortraitSheet()
{
    // Positions in "IngameMenuP". Entries 3 and 4 are passed over here, which puts `Solve` at 5
    // and `Clear` at 6.
    enum Text { Cancel, Info, Rate, Solve = 5, Clear };
    const QStringList& texts = TextHandler::list("IngameMenuP");
    const APuzzleObject& puzzle = *m_controller.activePuzzle();
    const bool isOpen = !puzzle.isFinished();
    showSheet(texts[Cancel], {{true, {texts[Info]}, [this] { m_controller.gotoInfoScreen(); }},
                              {!puzzle.imported(), {texts[Rate]}, [this] { m_controller.showRatingDialog(); }},
                              {isOpen && (puzzle.imported() || puzzle.solutionIncluded()), {texts[Solve]}, solveAll()},
                              {isOpen, {TextHandler::text("umstellen")}, onBoard(&SearchTable::sonderPencilMax)},
                              {true, DropinRow::destructive(texts[Clear]), clearAll()}});
}

void GameCommands::showSheet(const QString& cancelText, const std::vector<Option>& options)
{
    // Drops the choices of the previous sheet, whose event names are the same and whose actions
    // would otherwise run as well.
    m_sheetChoices.clear();
    std::vector<DropinRow> rows;
    for (const Option& option : options) {
        if (!option.isOffered)
            continue;
        // Numbered by offered rows, not by options: if the second of four is left out, the third
        // listens to "dropin-1". The listener must be added before the row, while the size is
        // still that row's index.
        m_sheetChoices += m_sheetDispatcher.listen("dropin-" + QString::number(rows.size()), option.action);
        rows.push_back(option.row);
    }
    m_controller.showDropInMenu(m_sheetDispatcher, {cancelText}, rows);
}

// Sets the pencil in both tool bars, so that they agree whichever one was pressed. A keyboard
// whose sprite is visible but which is not shown is brought up again.
void GameCommands::setPencilMode(bool on) const
{
    m_controller.myTools()->myPencil()->setActive(on);
    m_controller.myToolsP2()->myPencil()->setActive(on);
    VirtualKeyboard& keyboard = m_controller.myKeyboard();
    if (keyboard.gpuSprite()->isVisible() && !keyboard.keyboardShown())
        keyboard.showKeyboard();
}

void GameCommands::toggleInputBox() const
{
    OptionsDialog::setPreviewOn(!OptionsDialog::previewOn());
    m_controller.myTools()->infobox()->checkPreview();
}

GameCommands::Action GameCommands::solveAll() const
{
    return onBoard([this](SearchTable& board) {
        board.solveAll();
        // Saving comes after the board has changed, so that the solved state is what gets stored.
        m_controller.puzzleHandler().savePresentPuzzleState();
    });
}

GameCommands::Action GameCommands::clearAll() const
{
    return onBoard([this](SearchTable& board) {
        m_controller.redoMenu();
        board.clearAll();
        m_controller.puzzleHandler().savePresentPuzzleState();
    });
}

} // namespace dozu
