#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

class Stage;

/// The GPU surface: the bottom child of the stage, which holds the app's root. Hiding it hides the surface.
class GpuLayer : public Sprite {
public:
    /// Puts a new layer on the stage. In a later turn it makes its root and raises `contextCreated`.
    static std::shared_ptr<GpuLayer> create(Stage& stage, std::function<SpritePtr()> makeRoot);

    /// Null until the context exists.
    const SpritePtr& root() const { return m_root; }

    /// Raised when the context first exists and after each loss. Textures made from bitmaps are back by then;
    /// render textures are empty.
    Signal<> contextCreated;

private:
    void start(Stage& stage, SpritePtr root);

    SpritePtr m_root;
    Subscriptions m_subscriptions;
};

} // namespace dozu
