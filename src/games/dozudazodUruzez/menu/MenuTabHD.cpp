/*
 * Chooses which of the two portrait lists sits in the tab and sets the right border of the
 * portrait play area. Both `addMenu` and `checkKeyboard` ask `suitableLists` and pass its answer
 * to `holdOnly`, which takes the other lists out before it puts these in.
 */
#include "games/dozudazodUruzez/menu/MenuTabHD.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/menu/MenuWrapper.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {
namespace {

constexpr double openBorderOverlap = 40;
constexpr double closedBorderInset = 4;

} // namespace

MenuTabHD::MenuTabHD(DozudazodUruzez& sp)
    : SideTab(sp, {.screenHeight = ScreenMetrics::screenWidthOrig,
                   .ribbonLead = 31,
                   .closingEasing = Easing::StrongOut,
                   .initialState = SlideOutPanel::State::Closed})
{
    m_subscriptions += m_sprite->onAddedToStage([this] { addMenu(); });
}

void MenuTabHD::addMenu()
{
    if (MenuWrapper* lists = suitableLists())
        holdOnly(*lists);
    setBorder(isOpen());
}

void MenuTabHD::checkKeyboard()
{
    MenuWrapper* lists = suitableLists();
    if (!lists || lists->parent() == m_tab.get())
        return;
    holdOnly(*lists);
    const MenuWrapper& main = *m_sp.menu();
    // The landscape lists store the last selection. Marking again scrolls the newly held columns
    // to it.
    lists->mark(main.selectedWord(), main.secondWord(), main.secondfinals());
}

void MenuTabHD::setBorder(bool open)
{
    const double inset = open ? panelWidth() - openBorderOverlap : closedBorderInset;
    // In portrait the original screen height is the horizontal extent, so the inset counts from
    // there.
    ScreenMetrics::bordersP.right = ScreenMetrics::screenHeightOrig - inset;
}

MenuWrapper* MenuTabHD::suitableLists() const
{
    if (!m_sp.menuIpadP())
        return nullptr;
    return m_sp.keyboardP().keyboardShown() ? m_sp.menuIpadP2() : m_sp.menuIpadP();
}

void MenuTabHD::holdOnly(MenuWrapper& lists)
{
    (&lists == m_sp.menuIpadP() ? m_sp.menuIpadP2() : m_sp.menuIpadP())->removeFromParent();
    hold(lists);
}

} // namespace dozu
