/*
 * Turns display objects into quads in the target's pixels. Drawing an object merges its properties
 * into the current state, lets it render itself, which may lead back here for further objects, and
 * then restores the state. Fills and textures both end in `addQuad`, which drops what cannot be
 * seen and hands the rest to the batch, or to a draw list during `record`. `drawInto` and `record`
 * start from a fresh state and restore the outer one, so they work in the middle of a draw.
 */
#include "platform/gpu/Renderer.h"

#include "platform/gpu/DrawList.h"
#include "platform/gpu/TextureStorage.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QtMath>

#include <cmath>

namespace dozu {
namespace {

constexpr double fullChannel = 255;

std::array<std::uint8_t, 4> premultiplied(QRgb color, double alpha)
{
    // The colour's own alpha is ignored: 0xFF8000 at an alpha of 0.5 becomes 128, 64, 0, 128.
    const auto scaled = [alpha](double channel) { return static_cast<std::uint8_t>(qRound(channel * alpha)); };
    return {scaled(qRed(color)), scaled(qGreen(color)), scaled(qBlue(color)), scaled(fullChannel)};
}

QRgb brightened(QRgb color, double brightness)
{
    const auto shifted = [&](int channel) {
        // Brightness adds up through nested objects and can leave the range: a channel of 200 at
        // 0.5 comes to 327.5 and is held at 255.
        return qRound(std::clamp(channel + brightness * fullChannel, 0.0, fullChannel));
    };
    return qRgb(shifted(qRed(color)), shifted(qGreen(color)), shifted(qBlue(color)));
}

QRect pixelsBetween(int left, int top, int right, int bottom)
{
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

QRect wholePixelsIn(const QRectF& rect)
{
    // Rounds inwards, to the pixels that are covered completely: 0.5 to 10.5 gives 1 to 10.
    return pixelsBetween(qCeil(rect.left()), qCeil(rect.top()), qFloor(rect.right()), qFloor(rect.bottom()));
}

QRect nearestPixelsTo(const QRectF& rect)
{
    return pixelsBetween(qRound(rect.left()), qRound(rect.top()), qRound(rect.right()), qRound(rect.bottom()));
}

} // namespace

void Renderer::draw(DisplayObject& object)
{
    if (object.isVisible() && object.alpha() > 0)
        draw(object, object.transform());
}

void Renderer::draw(DisplayObject& object, const QTransform& transform, double alpha)
{
    const QScopedValueRollback restore(m_state);
    // Qt applies the left factor first: from the object to its surroundings, then on to the
    // target.
    m_state.transform = transform * m_state.transform;
    m_state.alpha *= object.alpha() * std::clamp(alpha, 0.0, 1.0);
    m_state.brightness += object.brightness();
    if (object.blendMode() != BlendMode::Inherit)
        m_state.blendMode = object.blendMode();
    if (m_state.alpha > 0)
        object.render(*this);
}

void Renderer::fill(const QRectF& rect, QRgb color)
{
    // An opaque fill looks the same without blending, and `BlendMode::None` lets `addQuad` note
    // which pixels it hides.
    const bool covers = m_state.alpha == 1 && m_state.blendMode == BlendMode::Normal;
    // Brightness goes into the colour here, because a material without a texture gets the plain
    // shader whatever its brightness.
    addQuad(rect, {}, brightened(color, m_state.brightness),
            {.blendMode = covers ? BlendMode::None : m_state.blendMode, .clip = m_state.clip});
}

void Renderer::drawTexture(const Texture& texture, const QRectF& rect, QRgb tint, bool smoothing)
{
    addQuad(texture.placeWithin(rect), texture.coordinates(), tint,
            {&texture.storage(), smoothing, m_state.blendMode, m_state.brightness, m_state.clip});
}

bool Renderer::clipTo(const QRectF& rect)
{
    // `visiblePart` already cuts to the current clip, so a clip can only shrink until the
    // enclosing draw restores the state.
    m_state.clip = rect.isEmpty() ? QRect() : nearestPixelsTo(visiblePart(rect));
    return !m_state.clip.isEmpty();
}

bool Renderer::canSee(const QRectF& rect) const
{
    return !visiblePart(rect).isEmpty();
}

double Renderer::pixelScale() const
{
    const QTransform& toPixels = m_state.transform;
    // The lengths of the two unit vectors once mapped, so a rotation does not change the result.
    return std::max(std::hypot(toPixels.m11(), toPixels.m12()), std::hypot(toPixels.m21(), toPixels.m22()));
}

QPointF Renderer::shiftToPixelGrid() const
{
    const QTransform& toPixels = m_state.transform;
    if (toPixels.isRotating())
        return {};
    // Divided by the scale to get back to local units: an offset of 10.25 pixels at a scale of 2
    // needs a shift of -0.125.
    return {(std::round(toPixels.dx()) - toPixels.dx()) / toPixels.m11(),
            (std::round(toPixels.dy()) - toPixels.dy()) / toPixels.m22()};
}

void Renderer::drawInto(TextureStorage& target, double scale, const std::function<void()>& drawing)
{
    const QScopedValueRollback restoreState(m_state, {QTransform::fromScale(scale, scale), QRect({}, target.size())});
    // Without a list the quads go to the batch, so a texture drawn during `record` really gets its
    // content.
    const QScopedValueRollback<DrawList*> restoreList(m_list, nullptr);
    // Setting the outer target again also flushes what was drawn for the inner one, if the
    // storages differ.
    const auto restoreTarget = qScopeGuard([this, outer = m_batch.target()] { m_batch.setTarget(outer); });
    m_batch.setTarget({&target});
    drawing();
}

void Renderer::record(DrawList& list, QSize pixels, const std::function<void()>& drawing)
{
    const QScopedValueRollback restoreState(m_state, {{}, QRect({}, pixels)});
    const QScopedValueRollback restoreList(m_list, &list);
    list.clear();
    drawing();
}

QRectF Renderer::visiblePart(const QRectF& rect) const
{
    const QRectF pixels = m_state.transform.mapRect(rect);
    // An infinite or NaN edge carries over into the sum, and such a rectangle counts as invisible.
    const bool isFinite = std::isfinite(pixels.right() + pixels.bottom());
    return isFinite ? pixels & QRectF(m_state.clip) : QRectF();
}

void Renderer::addQuad(const QRectF& rect, const QRectF& source, QRgb color, const QuadBatch::Material& material)
{
    // This tests the bounding box only. The corners below stay uncut, and the material carries the
    // clip along.
    const QRectF visible = visiblePart(rect);
    if (visible.isEmpty())
        return;

    const QTransform& toPixels = m_state.transform;
    const auto tint = premultiplied(color, m_state.alpha);
    const auto vertex = [&](QPointF local, QPointF texel) {
        const QPointF pixel = toPixels.map(local);
        return QuadBatch::Vertex{float(pixel.x()), float(pixel.y()), float(texel.x()), float(texel.y()), tint};
    };
    const QuadBatch::Corners corners{
        vertex(rect.topLeft(), source.topLeft()), vertex(rect.topRight(), source.topRight()),
        vertex(rect.bottomLeft(), source.bottomLeft()), vertex(rect.bottomRight(), source.bottomRight())};
    if (!m_list) {
        m_batch.add(material, corners);
        return;
    }
    // A turned or sheared quad does not fill its bounding box, so it must not claim to hide what
    // lies there.
    const bool hides = material.blendMode == BlendMode::None && toPixels.m12() == 0 && toPixels.m21() == 0;
    // The bounds round outwards and the hidden part inwards: 0.5 to 10.5 touches pixels 0 to 11
    // but hides only 1 to 10.
    m_list->add({material, corners, material.texture ? material.texture->revision() : 0, visible.toAlignedRect(),
                 hides ? wholePixelsIn(visible) : QRect()});
}

} // namespace dozu
