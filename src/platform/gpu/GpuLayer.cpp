/*
 * Puts a layer at the bottom of the stage and fills it in a later turn, so that the caller of
 * `create` can listen to `contextCreated` first.
 */
#include "platform/gpu/GpuLayer.h"

#include "platform/display/Stage.h"
#include "platform/events/EventLoop.h"

namespace dozu {

std::shared_ptr<GpuLayer> GpuLayer::create(Stage& stage, std::function<SpritePtr()> makeRoot)
{
    auto layer = std::make_shared<GpuLayer>();
    stage.addChildAt(layer, 0);
    // The layer holds the subscription, so the bare `self` is not used once the layer is gone.
    layer->m_subscriptions += EventLoop::post(
        [&stage, self = layer.get(), makeRoot = std::move(makeRoot)] { self->start(stage, makeRoot()); });
    return layer;
}

void GpuLayer::start(Stage& stage, SpritePtr root)
{
    m_root = std::move(root);
    addChildAt(m_root, 0);
    m_subscriptions += stage.contextRestored.listen([this] { contextCreated.raise(); });
    contextCreated.raise();
}

} // namespace dozu
