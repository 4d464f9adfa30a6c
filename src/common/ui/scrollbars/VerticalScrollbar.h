#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

class IScrollBar;

/// A passive scroll indicator: a track, and a thumb whose length is fixed at construction. It swallows touches.
class VerticalScrollbar {
public:
    /// `trackLength` is in design units. The component must outlive the indicator.
    VerticalScrollbar(const IScrollBar& component, double trackLength);

    const SpritePtr& gpuSprite() const { return m_sprite; }

    /// Moves the thumb to the component's position.
    void refreshScrollbar();

private:
    const IScrollBar& m_component;
    SpritePtr m_sprite = std::make_shared<Sprite>();
    DisplayObjectPtr m_thumb;
    double m_thumbTravel = 0;
    int m_position = 0;
};

} // namespace dozu
