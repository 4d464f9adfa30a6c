/*
 * Moves a panel and its ribbon in from one side of the screen. Two lengths describe the state:
 * `depth`, how far the tab reaches in, and `reach`, the same for the ribbon. Drags on the panel or
 * the lists arrive in `onTransformBasic`, those on the ribbon in `dragRibbon`; `m_slide` then
 * brings the tab to rest and calls back through `slideBehaviour`. In a slide, the borders and the
 * infobox change when opening starts and when closing ends.
 */
#include "games/dozudazodUruzez/menu/SideTab.h"

#include "common/ui/InertialDrag.h"
#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/keyboard/VirtualKeyboard.h"
#include "games/dozudazodUruzez/menu/MenuWrapper.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/tools/Infobox.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <cmath>

namespace dozu {
namespace {

using State = SlideOutPanel::State;

/// The panel begins this far into the tab, behind its edge line.
constexpr double panelInset = 27.5;
constexpr double edgeLineWidth = 1.5;
/// The closed tab lies over the outline of a grid that fills the screen, so its edge line stands in for it.
constexpr QRgb edgeLineColor = palette::charcoal;
constexpr double listsBelowTopBar = 17;

constexpr double openInset = 15;
constexpr double closedDepth = 30;
constexpr double tapOpensBelowDepth = 40;
constexpr double openFraction = 0.4;
constexpr double releaseOpensFraction = 0.5;
constexpr double steepestTakingSlope = 0.35;

constexpr double draggedRibbonLead = 35;
constexpr double ribbonHidingDistance = 50;
constexpr double ribbonHidingSeconds = 0.2;
constexpr double ribbonShowingSeconds = 0.4;
constexpr double roundingTolerance = 1e-6;

} // namespace

SideTab::SideTab(DozudazodUruzez& sp, const Layout& layout)
    : m_sp(sp)
    , m_ribbon(std::make_shared<Image>(AssetsPooler::giveMeTexture("ribbon_mc1", "language")))
    , m_layout(layout)
    , m_slide(*m_ribbon, slideBehaviour(), layout.initialState)
    , m_panelDrag(addPanel(), {.onStep = [this](const TransformGesture::Step& step) { onTransformBasic(step.offset); },
                               .onEnd = [this](TransformGesture::Outcome outcome) { endGestBasic(outcome); }})
{
    m_sprite->addChildAt(m_ribbon, 0);
    m_ribbon->setScaleX(-inward());
    m_ribbon->setY((layout.screenHeight - m_ribbon->height()) / 2);
    m_ribbon->setVisible(!isOpen());
    m_tab->setTouchable(isOpen());
    setDepth(restingDepth(layout.initialState));
    if (!isOpen())
        setReach(closedDepth + layout.pushedRibbonLead);
}

DisplayObject& SideTab::addPanel()
{
    const auto panel = m_tab->add<Sprite>();
    // The scale mirrors the drawing, so the same numbers serve both screen edges. The edge line
    // fills 26 to 27.5, right up against the panel.
    panel->setScaleX(-inward());
    panel->add<Quad>(panelWidth(), m_layout.screenHeight, palette::surface)->setX(panelInset);
    panel->add<Quad>(edgeLineWidth, m_layout.screenHeight, edgeLineColor)->setX(panelInset - edgeLineWidth);
    return *panel;
}

SlideOutPanel::Behaviour SideTab::slideBehaviour()
{
    return {
        .position = [this] { return depth(); },
        .moveTo =
            [this](double depth) {
                setDepth(depth);
                if (m_ribbonFollows)
                    setReach(depth + m_layout.ribbonLead);
            },
        .restingPlace = [this](State state) { return restingDepth(state); },
        .onDrag = [this](QPointF offset) { dragRibbon(offset); },
        .opensOnRelease = [this] { return depth() > releaseOpensFraction * panelWidth(); },
        .opensOnTap = [this] { return depth() < tapOpensBelowDepth; },
        .onSlideStart = [this](State state) { beginSlide(state); },
        .onSlideEnd = [this](State state) { endSlide(state); },
        .closingEasing = m_layout.closingEasing,
    };
}

double SideTab::restingDepth(State state) const
{
    return state == State::Open ? panelWidth() - openInset : closedDepth;
}

bool SideTab::countsAsOpen() const
{
    // Goes by the present depth, not by the target state. With a panel 400 wide, a tab at 170
    // counts as open (above 160) but fails the release test (above 200).
    return depth() > openFraction * panelWidth();
}

void SideTab::beginSlide(State state)
{
    // The ribbon travels with the tab only if it is already at or beyond its pushed position; the
    // tolerance accepts one that rounding left a hair short. Its own tween must stop then, or both
    // would set the reach.
    m_ribbonFollows = reach() + roundingTolerance >= depth() + m_layout.pushedRibbonLead;
    if (m_ribbonFollows)
        m_ribbonTween.stop();
    if (state == State::Open) {
        // Opening enables touches and claims the space before the movement; closing gives them up
        // in `showRibbon`, after it.
        m_tab->setTouchable(true);
        makeRoom(true);
    }
}

void SideTab::endSlide(State state)
{
    if (state == State::Closed)
        showRibbon();
    else if (m_ribbonFollows)
        moveRibbonTo(reach() - ribbonHidingDistance, ribbonHidingSeconds, [this] { setReach(0); });
}

void SideTab::showRibbon()
{
    makeRoom(false);
    m_tab->setTouchable(false);
    m_ribbon->setVisible(true);
    moveRibbonTo(m_ribbon->width() - m_layout.ribbonTuck, ribbonShowingSeconds);
}

void SideTab::moveRibbonTo(double target, double seconds, std::function<void()> onFinish)
{
    m_ribbonTween.start({.from = reach(),
                         .to = target,
                         .seconds = seconds,
                         .onChange = [this](double value) { setReach(value); },
                         .onFinish = std::move(onFinish)});
}

void SideTab::makeRoom(bool open)
{
    setBorder(open);
    if (const ToolPanel* tools = m_sp.myTools())
        tools->infobox()->refresh();
}

void SideTab::dragRibbon(QPointF offset)
{
    m_ribbonTween.stop();
    const Borders& area = ScreenMetrics::borders();
    // `std::clamp` requires that the ribbon fits between the two borders.
    m_ribbon->setY(std::clamp(m_ribbon->y() + offset.y(), area.top, area.bottom - m_ribbon->height()));
    setReach(std::clamp(reach() + inward() * offset.x(), m_layout.leastDraggedReach,
                        panelWidth() + m_layout.draggedOverreach));
    // The tab trails the ribbon by 35. With the limits of `MenuTabLeft`, 50 and panel width + 20,
    // the depth stays between 15 and panel width - 15.
    setDepth(reach() - draggedRibbonLead);
}

void SideTab::onTransformBasic(QPointF stageOffset)
{
    const QPointF offset = offsetIn(*m_sprite, stageOffset);
    const double outward = -inward() * offset.x();
    // Decided on the first step and kept until the drag ends. A step of 20 outward and 5
    // vertically takes the tab, as 5 < 7; with 8 vertically it scrolls. An inward or zero step
    // cannot pass the test, so it scrolls too.
    if (m_drag == Drag::None)
        m_drag = std::abs(offset.y()) < steepestTakingSlope * outward ? Drag::TakingTab : Drag::Scrolling;

    if (m_drag == Drag::TakingTab) {
        m_slide.stopSlide();
        setDepth(std::clamp(depth() - outward, 0.0, panelWidth() - m_layout.dragInset));
    }
    // Pushes the ribbon outward ahead of the tab but never draws it further in.
    setReach(std::min(reach(), depth() + m_layout.pushedRibbonLead));
}

void SideTab::endGestBasic(TransformGesture::Outcome outcome)
{
    // A scroll is released as well; an end without any step before it does nothing.
    if (std::exchange(m_drag, Drag::None) != Drag::None)
        m_slide.release(outcome);
}

void SideTab::hold(MenuWrapper& lists)
{
    lists.setPosition(m_layout.listsX, ScreenMetrics::borders().top + listsBelowTopBar);
    lists.setMyTab(this);
    // The lists must already be owned by a `shared_ptr`, as `shared_from_this` relies on it.
    m_tab->addChild(std::static_pointer_cast<MenuWrapper>(lists.shared_from_this()));
    // Asks for the rows directly, so that taking them does not depend on the lists' own stage
    // event.
    lists.addedMe();
}

void SideTab::holdLandscapeLists()
{
    if (MenuWrapper* lists = m_sp.menu())
        hold(*lists);
    m_sp.keyboard().resetPos();
}

void SideTab::alignInputBox() const
{
    // Callers set `bordersH.left` beforehand; without a tool panel nothing is moved.
    if (const ToolPanel* tools = m_sp.myTools())
        tools->infobox()->gpuSprite()->setX(ScreenMetrics::bordersH.left);
}

} // namespace dozu
