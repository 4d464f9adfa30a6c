/*
 * Controls the order of the provider list and which providers are active. Sorting and activation
 * both change the provider handler first and then ask the screen to show the result. A new sorting
 * rebuilds the list, while an activation only updates the existing rows.
 */
#include "games/dozudazodUruzez/listScreen/LeisteTopProviders.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {

LeisteTopProviders::LeisteTopProviders(DozudazodUruzez& controller, ListScreen1& screen)
    : SortingBar(controller, screen,
                 {.menuTitle = TextHandler::text("_sortingDropInProviders", 1),
                  .cancel = TextHandler::text("_sortingDropInProviders", 0),
                  .menuRows = TextHandler::list("_sortingsProviders"),
                  .labels = TextHandler::list("_sortingsShortProviders")})
{
    addButton(m_back, "back", 0, [this] { m_screen.setStatus(ListScreenMode::Puzzles); });
    addButton(m_select, "select", rightEnd(), [this] { showActivationMenu(); });
}

GroupedList& LeisteTopProviders::list() const
{
    return m_controller.puzzleProvider();
}

int LeisteTopProviders::sortingType() const
{
    return static_cast<int>(m_controller.puzzleProvider().sortingType());
}

// Choosing the present sorting again does nothing, which spares a rebuild of the list.
void LeisteTopProviders::sortBy(int sortingType)
{
    if (sortingType == this->sortingType())
        return;
    m_controller.puzzleProvider().setSortingType(static_cast<ProviderSorting>(sortingType));
    resort();
}

void LeisteTopProviders::resort()
{
    m_screen.resortProviders();
}

void LeisteTopProviders::showActivationMenu()
{
    using enum ActivationPreset;
    const auto text = [](int item) { return TextHandler::text("dropinprovidersselect", item); };
    // Texts 0 and 1 are the cancel line and the title, so a preset with the value 3 takes text 5.
    // The enum and the text list must stay in step.
    constexpr int firstPresetItem = 2;
    // Relies on the order of ProviderSorting: Rating and whatever is declared before it count as
    // merit.
    const bool isOrderedByMerit = m_controller.puzzleProvider().sortingType() <= ProviderSorting::Rating;

    std::vector<ActionMenu::Choice> choices;
    for (const auto preset : {Best10, Best25, Best50, Best75, DeactivateAll, ActivateAll, Randomly}) {
        // The Best presets are offered only in an order by merit. Presets declared after Best75
        // are offered in any order, so a new one's place in the enum decides when it appears.
        if (isOrderedByMerit || preset > Best75)
            choices.push_back(
                {{text(firstPresetItem + static_cast<int>(preset))}, [this, preset] { activate(preset); }});
    }
    m_menu.show(text(1), choices, text(0));
}

// The selection has to be made before the rows are updated, as they are to show it. The order of
// the list is not computed again.
void LeisteTopProviders::activate(ActivationPreset preset)
{
    m_controller.puzzleProvider().select(preset);
    m_screen.startCaseeProviders();
}

} // namespace dozu
