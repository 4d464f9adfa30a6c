/*
 * Offers the actions for the puzzle whose details are on show, which is read from
 * ListElementBasic::chosenInfoPuzzle() when an action runs. Resetting has its own button, while
 * playing, reporting and deleting are in the options menu. The work is handed to the puzzle
 * handler, the controller and the list screen, and this bar mainly keeps the order of those calls.
 * A puzzle must have been chosen before any action runs.
 */
#include "games/dozudazodUruzez/listScreen/DetailsBar.h"

#include "BuildSettings.h"
#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/Escape.h"
#include "platform/device/Device.h"

namespace dozu {
namespace {

bool isInGame()
{
    return DozudazodUruzez::status() == DozudazodUruzez::Status::InGame;
}

// Opens an email with the facts about the device and the puzzle already filled in below a line of
// underscores. Without email on the device it does nothing.
void reportProblem()
{
    Social& social = Device::current().social();
    if (!social.isEmailAvailable())
        return;
    constexpr int ruleLength = 26;
    const auto flag = [](bool isSet) { return QString(isSet ? "true" : "false"); };
    const APuzzleObject& puzzle = *ListElementBasic::chosenInfoPuzzle();
    // All six values go into a single arg() call, which fills the places in one pass. With chained
    // calls, a title containing "%1" would itself be taken for a place to fill.
    const QString facts = QString(" isHD:%1, IP5:%2, lang:%3, Android, PuzzleID:%4, title:%5, author:%6")
                              .arg(flag(ScreenMetrics::isHD), flag(ScreenMetrics::isIPHONE5), ScreenMetrics::lang,
                                   numberText(puzzle.id()), puzzle.title(), puzzle.authorname());
    social.composeEmail({.subject = TextHandler::text("reportEmail", 0),
                         .recipients = settings::feedbackRecipients,
                         .body = TextHandler::text("reportEmail", 1) + " \n\n" + QString(ruleLength, u'_') + "\n" +
                                 facts + " \n\n " + OptionsDialog::theOptionsObject().userID()});
}

} // namespace

DetailsBar::DetailsBar(DozudazodUruzez& controller, ListScreen1& screen)
    : ListBar(controller, screen)
{
    addButton(m_reloadButton, "reset", 0, [this] { reloadPuzzle(); });
    addButton(m_optionsButton, "furtherOptions", 0, [this] { chooseDetailOptions(); });
    label(m_optionsButton, TextHandler::text("optionsButton"), palette::white, HAlign::Right);
}

void DetailsBar::chooseDetailOptions()
{
    const auto text = [](int item) { return TextHandler::text("infoScreenMenu", item); };
    // The numbers select texts and don't follow the order of the rows, so each text must stay
    // paired with its action. There is no title.
    m_menu.show(std::nullopt,
                {{{text(5)}, [this] { play(); }},
                 {{text(2)}, reportProblem},
                 {DropinRow::destructive(text(3)), [this] { deletePuzzle(); }}},
                text(0));
}

void DetailsBar::play()
{
    // The state of the present puzzle is saved before startGame() moves on to the chosen one.
    m_controller.puzzleHandler().savePresentPuzzleState();
    m_controller.startGame(ListElementBasic::chosenInfoPuzzle());
}

void DetailsBar::deletePuzzle()
{
    m_controller.puzzleHandler().eraseRow(0, ListElementBasic::chosenInfoPuzzle());
    if (isInGame())
        m_controller.shutDownGame();
    // The details have lost their puzzle, so the screen returns to the list.
    m_screen.setStatus(ListScreenMode::Puzzles);
}

void DetailsBar::reloadPuzzle()
{
    const auto puzzle = ListElementBasic::chosenInfoPuzzle();
    // The stored state is reset first, so that the details and the listeners to the event, which
    // are told next, come after the change.
    m_controller.puzzleHandler().resetPuzzleState(puzzle);
    m_screen.reinitInfo();
    puzzle->dispatchEvent(RecordEvent::savedStateReload);
    // The board is cleared only if it is playing this very puzzle; otherwise the reset would wipe
    // the entries of another one.
    if (SearchTable* board = m_controller.searchTable(); board && puzzle == m_controller.activePuzzle())
        board->clearAll();
}

} // namespace dozu
