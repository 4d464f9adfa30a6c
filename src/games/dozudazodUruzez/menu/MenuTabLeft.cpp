/*
 * Sets the left border of the landscape play area to match the tab. Entering the stage saves the
 * right border and calls `addMenu`, which moves the right border to the screen edge, sets the left
 * one if the tab counts as open and takes in the lists; leaving clears the left border and puts
 * the right one back.
 */
#include "games/dozudazodUruzez/menu/MenuTabLeft.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {
namespace {

constexpr double openBorderOverlap = 36;
constexpr double closedBorderInset = 10;

} // namespace

MenuTabLeft::MenuTabLeft(DozudazodUruzez& sp)
    : SideTab(sp, {.edge = Edge::Left,
                   .screenHeight = ScreenMetrics::screenHeightOrig,
                   .listsX = -322,
                   .dragInset = 15,
                   .pushedRibbonLead = 35,
                   .leastDraggedReach = 50,
                   .draggedOverreach = 20,
                   .ribbonTuck = 19})
{
    m_subscriptions += m_sprite->onAddedToStage([this] { added(); });
    m_subscriptions += m_sprite->onRemovedFromStage([this] { removed(); });
}

void MenuTabLeft::addMenu()
{
    ScreenMetrics::bordersH.right = ScreenMetrics::screenWidthOrig;
    if (countsAsOpen())
        setBorder(true);
    // Comes after `setBorder`, because the input box is placed at the left border.
    alignInputBox();
    holdLandscapeLists();
}

void MenuTabLeft::setBorder(bool open)
{
    ScreenMetrics::bordersH.left = open ? panelWidth() - openBorderOverlap : closedBorderInset;
}

void MenuTabLeft::added()
{
    m_savedRightBorder = ScreenMetrics::bordersH.right;
    addMenu();
}

void MenuTabLeft::removed() const
{
    ScreenMetrics::bordersH.left = 0;
    ScreenMetrics::bordersH.right = m_savedRightBorder;
}

} // namespace dozu
