/*
 * Keeps the right edge of the landscape play area in step with the tab. Entering the stage saves
 * the left border and opens the area to the full screen width, `addMenu` then narrows it if the
 * tab counts as open, and leaving restores both sides.
 */
#include "games/dozudazodUruzez/menu/MenuTab.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {
namespace {

constexpr double openBorderOverlap = 40;
constexpr double closedBorderInset = 10;

} // namespace

MenuTab::MenuTab(DozudazodUruzez& sp)
    : SideTab(sp, {.screenHeight = ScreenMetrics::screenHeightOrig})
{
    m_subscriptions += m_sprite->onAddedToStage([this] { added(); });
    m_subscriptions += m_sprite->onRemovedFromStage([this] { removed(); });
    // Virtual dispatch does not reach further derived classes during construction, so the call
    // names its class.
    MenuTab::setBorder(true);
}

void MenuTab::addMenu()
{
    m_sprite->setX(ScreenMetrics::screenWidthOrig);
    if (countsAsOpen())
        setBorder(true);
    holdLandscapeLists();
}

void MenuTab::setBorder(bool open)
{
    const double inset = open ? panelWidth() - openBorderOverlap : closedBorderInset;
    ScreenMetrics::bordersH.right = ScreenMetrics::screenWidthOrig - inset;
}

void MenuTab::added()
{
    // The left border must be zero before `alignInputBox` reads it.
    m_savedLeftBorder = std::exchange(ScreenMetrics::bordersH.left, 0);
    ScreenMetrics::bordersH.right = ScreenMetrics::screenWidthOrig;
    alignInputBox();
    addMenu();
}

void MenuTab::removed() const
{
    ScreenMetrics::bordersH.left = m_savedLeftBorder;
    ScreenMetrics::bordersH.right = ScreenMetrics::screenWidthOrig;
}

} // namespace dozu
