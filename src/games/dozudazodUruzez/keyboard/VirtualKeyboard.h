#pragma once

#include "common/ui/SlideOutPanel.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace dozu {

class DozudazodUruzez;

/// The on-screen keyboard of one orientation: a key field that its ribbon pulls up from the bottom of the play area.
/// It starts closed.
class VirtualKeyboard {
public:
    explicit VirtualKeyboard(DozudazodUruzez& controller, bool portrait = false);

    const SpritePtr& gpuSprite() const { return m_sprite; }
    /// The keyboard is open or opening.
    bool keyboardShown() const { return m_panel.isOpen(); }
    /// The scale from which the board works out the room that it leaves for the keyboard.
    double myScale() const { return m_myScale; }
    /// Unscaled.
    double height() const;

    void showKeyboard() { m_panel.open(); }
    /// Closes without a slide.
    void hideKeyboardOnce() { m_panel.closeAtOnce(); }
    /// Centres the key field in the landscape play area.
    void resetPos();

private:
    SlideOutPanel::Behaviour slideBehaviour();
    /// The bottom of the play area, in the sprite's coordinates.
    double bottom() const;
    void placeKeyField(QPointF place);
    void placeRibbon(QPointF place);
    void slideTo(double y);
    void dragHandle(QPointF offset);
    void announce(SlideOutPanel::State state) const;

    DozudazodUruzez& m_controller;
    bool m_isPortrait;
    double m_myScale = 1;
    SpritePtr m_sprite = std::make_shared<Sprite>();
    ImagePtr m_ribbon;
    SpritePtr m_keyboardWrapper;
    ImagePtr m_ribbonDrag;
    SlideOutPanel m_panel;
};

} // namespace dozu
