#pragma once

#include "common/ui/SlideOutPanel.h"
#include "games/dozudazodUruzez/menu/MenuTabFather.h"
#include "platform/display/Sprite.h"

namespace dozu {

class DozudazodUruzez;
class MenuWrapper;

/// A panel with the clue lists that slides in over the board from a side of the screen. Closed, it leaves a ribbon by
/// which it is pulled back. Its sprite stands on the screen's edge.
///
/// Both sides are reckoned alike: the panel's depth and the ribbon's reach count from that edge inwards.
class SideTab : public MenuTabFather {
public:
    const SpritePtr& gpuSprite() const { return m_sprite; }
    const DisplayObject& ribbon() const { return *m_ribbon; }
    /// True from the start of an opening slide to the start of a closing one.
    bool isOpen() const { return m_slide.isOpen(); }

    /// Puts the lists into the tab and sets the border of the play area on its side.
    virtual void addMenu() = 0;

    void onTransformBasic(QPointF stageOffset) override;
    void endGestBasic(TransformGesture::Outcome outcome) override;

protected:
    enum class Edge { Left, Right };

    struct Layout {
        Edge edge = Edge::Right;
        double screenHeight = 0;
        double panelWidth = 345;
        double listsX = 30;
        /// By how much a drag on the lists keeps the depth below the panel's width.
        double dragInset = 25;
        /// How far the ribbon reaches beyond the depth while it follows a slide, and when the panel pushes it.
        double ribbonLead = 35;
        double pushedRibbonLead = 31;
        /// The ribbon can be dragged from this reach to so much beyond the panel's width.
        double leastDraggedReach = 0;
        double draggedOverreach = 10;
        /// What stays behind the screen's edge of a closed tab's ribbon.
        double ribbonTuck = 17;
        Easing closingEasing = Easing::StrongIn;
        SlideOutPanel::State initialState = SlideOutPanel::State::Open;
    };

    SideTab(DozudazodUruzez& sp, const Layout& layout);

    /// Moves the border of the play area on the tab's side.
    virtual void setBorder(bool open) = 0;

    double panelWidth() const { return m_layout.panelWidth; }
    double depth() const { return inward() * m_tab->x(); }
    /// Whether the panel is in far enough for the board to keep clear of it.
    bool countsAsOpen() const;

    void hold(MenuWrapper& lists);
    /// Takes the landscape lists, if there is a game, and re-centres the keyboard between the borders.
    void holdLandscapeLists();
    void alignInputBox() const;

    DozudazodUruzez& m_sp;
    SpritePtr m_sprite = std::make_shared<Sprite>();
    DisplayObjectPtr m_ribbon;
    SpritePtr m_tab = m_sprite->add<Sprite>();
    Subscriptions m_subscriptions;

private:
    enum class Drag { None, Scrolling, TakingTab };

    double inward() const { return m_layout.edge == Edge::Left ? 1 : -1; }
    void setDepth(double depth) { m_tab->setX(inward() * depth); }
    double reach() const { return inward() * m_ribbon->x(); }
    void setReach(double reach) { m_ribbon->setX(inward() * reach); }
    double restingDepth(SlideOutPanel::State state) const;

    DisplayObject& addPanel();
    SlideOutPanel::Behaviour slideBehaviour();
    void beginSlide(SlideOutPanel::State state);
    void endSlide(SlideOutPanel::State state);
    void showRibbon();
    void dragRibbon(QPointF offset);
    void moveRibbonTo(double target, double seconds, std::function<void()> onFinish = {});
    void makeRoom(bool open);

    Layout m_layout;
    Drag m_drag = Drag::None;
    bool m_ribbonFollows = false;
    Tween m_ribbonTween;
    SlideOutPanel m_slide;
    TransformGesture m_panelDrag;
};

} // namespace dozu
