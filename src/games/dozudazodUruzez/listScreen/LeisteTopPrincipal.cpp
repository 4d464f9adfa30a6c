/*
 * Offers downloads, sortings and the deletion mode for the puzzle list. Choices are written to the
 * puzzle handler or handed to the backend, and the screen then rebuilds its rows from the handler.
 * The SortingBar base reaches the list and its sorting through the overrides here.
 */
#include "games/dozudazodUruzez/listScreen/LeisteTopPrincipal.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/time/Clock.h"

namespace dozu {

LeisteTopPrincipal::LeisteTopPrincipal(DozudazodUruzez& controller, ListScreen1& screen)
    : SortingBar(controller, screen,
                 {.menuTitle = TextHandler::text("sortingDropIn", 1),
                  .cancel = TextHandler::text("sortingDropIn", 0),
                  .menuRows = TextHandler::list("sortings") + TextHandler::list("extsortings"),
                  .labels = TextHandler::list("sortingsShort")})
{
    addButton(m_add, "add", 0, [this] { showAddMenu(); });
    // The state of the button is read at the tap, not when the handler is made.
    addButton(m_del, "delete", rightEnd(), [this] { m_screen.setBulkDelete(m_del.active()); });
}

GroupedList& LeisteTopPrincipal::list() const
{
    return m_controller.puzzleHandler();
}

int LeisteTopPrincipal::sortingType() const
{
    return static_cast<int>(m_controller.puzzleHandler().sortingType());
}

// The old sorting must be noted before the new one is set. Keywords opens its dialog even if it is
// already the sorting, so that other keywords can be picked; oldSorting is then Keywords too. No
// resort happens here in that case.
void LeisteTopPrincipal::sortBy(int sortingType)
{
    const auto sorting = static_cast<PuzzleSorting>(sortingType);
    oldSorting = m_controller.puzzleHandler().sortingType();
    m_controller.puzzleHandler().setSortingType(sorting);
    if (sorting == PuzzleSorting::Keywords)
        m_controller.showTagsDialog();
    else if (sorting != oldSorting)
        resort();
}

void LeisteTopPrincipal::resort()
{
    m_screen.resort();
}

void LeisteTopPrincipal::showAddMenu()
{
    const auto text = [](int item) { return TextHandler::text("addDropIn", item); };
    // Makes a handler that holds its own number of weeks, for the menu to call later.
    const auto pastWeeks = [this](int weeks) { return [this, weeks] { downloadPastWeeks(weeks); }; };
    m_menu.show(text(0),
                {{{text(1)}, pastWeeks(1)},
                 {{text(2)}, [this] { m_controller.showCalendarDialog(); }},
                 {{text(3)}, pastWeeks(4)},
                 {{text(4)}, pastWeeks(6)},
                 {{text(5)}, pastWeeks(12)},
                 {{text(6)}, pastWeeks(24)}},
                text(7));
}

void LeisteTopPrincipal::downloadPastWeeks(int weeks)
{
    // In milliseconds, 604800000 a week. The factor 1000.0 makes it a double, so that 24 weeks,
    // about 14.5 billion, do not overflow an int.
    constexpr double week = 7 * 24 * 60 * 60 * 1000.0;
    // Read once, so that both ends of the range rest on the same moment.
    const double now = Clock::now();
    m_controller.backendHandler().getNewPuzzles(m_controller.puzzleHandler().myLanguage(), now - weeks * week, now);
}

} // namespace dozu
