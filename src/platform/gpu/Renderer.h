#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/gpu/QuadBatch.h"

#include <QRgb>
#include <QTransform>

#include <functional>

namespace dozu {

class DrawList;
class Texture;
class TextureStorage;

/// Walks display objects and turns what they draw into batches of quads. Rectangles are in the local coordinates of
/// the object being drawn. An object may make textures, and draw into them, while it is being drawn.
class Renderer {
public:
    /// Draws the object with its transform, alpha, brightness and blend mode, unless it cannot be seen.
    void draw(DisplayObject& object);
    /// The same with `transform` in place of the object's own, and whether or not it is visible.
    void draw(DisplayObject& object, const QTransform& transform, double alpha = 1);

    void fill(const QRectF& rect, QRgb color);
    /// Stretches the texture, with its frame, over `rect`.
    void drawTexture(const Texture& texture, const QRectF& rect, QRgb tint = 0xFFFFFF, bool smoothing = true);

    /// Limits the rest of the current object's drawing. False when nothing is left to draw on.
    bool clipTo(const QRectF& rect);
    /// Whether anything drawn within `rect` could be seen.
    bool canSee(const QRectF& rect) const;

    /// From local coordinates to the target's pixels.
    const QTransform& transform() const { return m_state.transform; }
    /// Pixels of the target per local unit, along the axis that is stretched more.
    double pixelScale() const;
    /// The local shift that puts the origin on a whole pixel, so that a texture of that scale is drawn unblurred.
    QPointF shiftToPixelGrid() const;

    /// Sends what `drawing` draws to `target`, at `scale` pixels to the unit. Calls may nest.
    void drawInto(TextureStorage& target, double scale, const std::function<void()>& drawing);
    /// Notes what `drawing` draws on a target of `pixels` in `list`, and draws none of it.
    void record(DrawList& list, QSize pixels, const std::function<void()>& drawing);

    QuadBatch& batch() { return m_batch; }

private:
    struct State {
        QTransform transform;
        QRect clip;
        double alpha = 1;
        double brightness = 0;
        BlendMode blendMode = BlendMode::Normal;
    };

    /// In the target's pixels.
    QRectF visiblePart(const QRectF& rect) const;
    void addQuad(const QRectF& rect, const QRectF& source, QRgb color, const QuadBatch::Material& material);

    State m_state;
    QuadBatch m_batch;
    DrawList* m_list = nullptr;
};

} // namespace dozu
