#pragma once

#include "platform/gpu/Texture.h"

#include <QTransform>

#include <functional>

namespace dozu {

class DisplayObject;

/// A texture to draw GPU or overlay nodes into. It starts transparent, keeps its content, and comes back empty after
/// a loss of the context.
class RenderTexture : public Texture {
public:
    /// The size is in design units. `options.scale` is lowered as far as the GPU's largest texture demands.
    RenderTexture(double width, double height, TextureOptions options = {});

    /// Draws the object with its own transform, alpha and blend mode, whether or not it has a parent.
    void draw(DisplayObject& object);
    /// The same with `transform` in place of the object's own.
    void draw(DisplayObject& object, const QTransform& transform, double alpha = 1);

    /// Batches the draws that `drawing` makes. An object may be moved and drawn again within one batch.
    void drawBundled(const std::function<void()>& drawing);

    void clear();
    /// Gives the GPU memory back at once; the texture comes back empty, as after a loss of the context.
    void release();

    /// Reads the pixels back; slow.
    QImage toImage() const;
};

} // namespace dozu
