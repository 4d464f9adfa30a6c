#pragma once

#include "common/ui/InertialDrag.h"
#include "common/ui/SlideOutPanel.h"
#include "games/dozudazodUruzez/solutionKey/SolutionKeyBoxContainer.h"

namespace dozu {

/// The solution-key strip: the key's letters in a row of boxes that a ribbon pulls out from under the portrait top
/// bar, and that can be flicked sideways.
class SolutionKeyBox {
public:
    explicit SolutionKeyBox(DozudazodUruzez& controller);

    const SpritePtr& gpuSprite() const { return m_sprite; }
    /// The strip is open or opening.
    bool solutionKeyShown() const { return m_panel.isOpen(); }

    /// Starts a puzzle with empty boxes for the key's squares; x = -1 is a word gap. A key of fewer than four entries
    /// hides the strip.
    void init(const std::vector<QPoint>& coords);
    /// One item per entry of the key. A hidden strip ignores them.
    void setInfoText(LetterBoxItems items);
    /// Forgets the last puzzle's letters.
    void reset() { m_boxes->setItems({}); }

private:
    SlideOutPanel::Behaviour slideBehaviour();
    void slideTo(double y);
    void dragHandle(QPointF offset);
    void moveSideways(double x);
    double ribbonXOnScreen(double x) const;

    SpritePtr m_sprite = std::make_shared<Sprite>();
    ImagePtr m_ribbon;
    std::shared_ptr<SolutionKeyBoxContainer> m_boxes;
    ImagePtr m_ribbonDrag;
    /// The width that the strip's places are worked out from.
    double m_nominalWidth = 0;
    SlideOutPanel m_panel;
    InertialDrag m_glide;
    TransformGesture m_sidewaysDrag;
    Subscription m_frames;
};

} // namespace dozu
