#pragma once

#include "platform/display/Sprite.h"
#include "platform/gestures/TapGesture.h"

namespace dozu {

/// The OK button at the foot of the results dialog: a bare label at rest, a white one on blue while it is pressed. A
/// tap raises "interaction".
class OkayButton : public EventDispatcher {
public:
    OkayButton();

    const SpritePtr& gpuSprite() const { return m_sprite; }

private:
    void showPressed(bool pressed);

    SpritePtr m_sprite = std::make_shared<Sprite>();
    SpritePtr m_base = m_sprite->add<Sprite>();
    SpritePtr m_pressed = m_sprite->add<Sprite>();
    TapGesture m_tap;
};

} // namespace dozu
