/*
 * Keeps a node's place in the display tree, maps coordinates between spaces and tells listeners
 * about frames, touches and the stage. A redraw request climbs parent by parent, stops at a hidden
 * ancestor and otherwise ends as `m_changed` on the stage at the root. Stage presence is announced
 * in two steps, first collecting the listening objects of a subtree and then updating each,
 * because handlers may alter the tree meanwhile.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/time/Frames.h"

#include <cmath>

namespace dozu {
namespace {

/// The scale that gives `wanted` to something that measures `unscaled`, mirrored as `present` is.
double scaleFor(double wanted, double unscaled, double present)
{
    // Something without extent cannot be stretched, so the present scale stays. Otherwise only its
    // sign survives: 50 wanted of 100 unscaled at a present scale of -2 gives -0.5.
    return unscaled > 0 ? std::copysign(1.0, present) * wanted / unscaled : present;
}

// Scales, then rotates, then moves, with the origin chosen so that the pivot lands on the
// position. Without rotation, position (10, 0), pivot (1, 1) and scale 2 put the origin at (8,
// -2), from where (1, 1) maps to (10, 0).
QTransform transformOf(QPointF position, QPointF pivot, double scaleX, double scaleY, double rotation)
{
    const double cosine = rotation == 0 ? 1 : std::cos(rotation);
    const double sine = rotation == 0 ? 0 : std::sin(rotation);
    const QPointF xAxis(scaleX * cosine, scaleX * sine);
    const QPointF yAxis(-scaleY * sine, scaleY * cosine);
    const QPointF origin = position - xAxis * pivot.x() - yAxis * pivot.y();
    return {xAxis.x(), xAxis.y(), yAxis.x(), yAxis.y(), origin.x(), origin.y()};
}

} // namespace

/// Made at the first listener, since most objects never get one.
struct DisplayObject::Events {
    Signal<> added;
    Signal<> removed;
    Signal<> frame;
    Signal<const Touch&> touch;
    std::vector<std::weak_ptr<GestureRecognizer>> recognizers;
    Subscription frameClock;
    // The presence last announced; `updateStagePresence` compares it with the tree.
    bool onStage = false;
};

DisplayObject::DisplayObject() = default;
// Defined where `Events` is complete, as its `unique_ptr` needs for deletion.
DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(QPointF position)
{
    if (std::exchange(m_position, position) != position)
        invalidate();
}

void DisplayObject::setScale(double scaleX, double scaleY)
{
    if (m_scaleX == scaleX && m_scaleY == scaleY)
        return;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    invalidate();
}

void DisplayObject::setRotation(double radians)
{
    if (std::exchange(m_rotation, radians) != radians)
        invalidate();
}

void DisplayObject::setPivot(QPointF pivot)
{
    if (std::exchange(m_pivot, pivot) != pivot)
        invalidate();
}

double DisplayObject::width() const
{
    return bounds().width();
}

double DisplayObject::height() const
{
    return bounds().height();
}

void DisplayObject::setWidth(double width)
{
    // Measured at a horizontal scale of 1, so a present scale of 0 can be left again. Unrotated
    // content 200 wide gets scale 0.25 for a width of 50.
    const QRectF unscaled = boundsUnder(transformOf({}, {}, 1, m_scaleY, m_rotation));
    setScaleX(scaleFor(width, unscaled.width(), m_scaleX));
}

void DisplayObject::setHeight(double height)
{
    const QRectF unscaled = boundsUnder(transformOf({}, {}, m_scaleX, 1, m_rotation));
    setScaleY(scaleFor(height, unscaled.height(), m_scaleY));
}

void DisplayObject::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    // Calls `invalidatePlace` directly, since `invalidate` looks at the new alpha and would drop
    // the redraw that a fade to 0 needs. `setVisible` does the same for hiding.
    if (std::exchange(m_alpha, alpha) != alpha && m_visible)
        invalidatePlace();
}

void DisplayObject::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) != visible && m_alpha > 0)
        invalidatePlace();
}

void DisplayObject::setBlendMode(BlendMode mode)
{
    if (std::exchange(m_blendMode, mode) != mode)
        invalidate();
}

void DisplayObject::setBrightness(double brightness)
{
    if (std::exchange(m_brightness, brightness) != brightness)
        invalidate();
}

void DisplayObject::setFilters(std::vector<Filter> filters)
{
    m_filters = std::move(filters);
    invalidate();
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* root = this;
    while (root->m_parent)
        root = root->m_parent;
    // The root's `m_isStage` is what makes this downcast valid.
    return root->m_isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(root)) : nullptr;
}

void DisplayObject::removeFromParent()
{
    if (m_parent)
        m_parent->remove(*this);
}

QTransform DisplayObject::transform() const
{
    return transformOf(m_position, m_pivot, m_scaleX, m_scaleY, m_rotation);
}

std::optional<QPointF> DisplayObject::parentToLocal(QPointF point) const
{
    if (m_scaleX == 0 || m_scaleY == 0)
        return std::nullopt;
    // Undoes `transform` step by step: position, rotation, scale, pivot. With position (10, 0),
    // scale 2, no rotation and pivot (1, 1), the point (14, 6) becomes (4, 6), then (2, 3), then
    // (3, 4).
    const QPointF unturned = transformOf({}, m_position, 1, 1, -m_rotation).map(point);
    return QPointF(unturned.x() / m_scaleX, unturned.y() / m_scaleY) + m_pivot;
}

QTransform DisplayObject::globalTransform() const
{
    return m_parent ? transform() * m_parent->globalTransform() : transform();
}

QPointF DisplayObject::localToGlobal(QPointF point) const
{
    return globalTransform().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const
{
    // Maps from the root down. A level with a zero scale answers (0, 0), and the levels below go
    // on from there.
    return parentToLocal(m_parent ? m_parent->globalToLocal(point) : point).value_or(QPointF());
}

QRectF DisplayObject::boundsIn(const DisplayObject* space) const
{
    // Towards an ancestor no inverse is needed, so the result is exact and holds while the ancestor has no size.
    QTransform mapping;
    // Running past the root means that `space` is no ancestor: `mapping` then ends in the root's
    // space, and the inverse leads from there into `space`. A null `space` ends the loop at that
    // same point.
    for (const DisplayObject* object = this; object != space; object = object->m_parent) {
        if (!object)
            return boundsUnder(mapping * space->globalTransform().inverted());
        mapping *= object->transform();
    }
    return boundsUnder(mapping);
}

DisplayObject* DisplayObject::hitTest(QPointF point)
{
    return localBounds().contains(point) ? this : nullptr;
}

Subscription DisplayObject::onAddedToStage(std::function<void()> handler)
{
    return events().added.listen(std::move(handler));
}

Subscription DisplayObject::onRemovedFromStage(std::function<void()> handler)
{
    return events().removed.listen(std::move(handler));
}

Subscription DisplayObject::onFrame(std::function<void()> step)
{
    Subscription subscription = events().frame.listen(std::move(step));
    updateFrameSteps();
    return subscription;
}

Subscription DisplayObject::onTouch(std::function<void(const Touch&)> handler)
{
    return events().touch.listen(std::move(handler));
}

void DisplayObject::deliverTouch(const Touch& touch)
{
    if (!m_events)
        return;
    // A handler may drop the last reference to this object while the signal is still being raised.
    const auto keepAlive = weak_from_this().lock();
    m_events->touch.raise(touch);
}

void DisplayObject::addRecognizer(std::weak_ptr<GestureRecognizer> recognizer)
{
    std::erase_if(events().recognizers, [](const auto& held) { return held.expired(); });
    events().recognizers.push_back(std::move(recognizer));
}

std::vector<std::shared_ptr<GestureRecognizer>> DisplayObject::recognizers() const
{
    std::vector<std::shared_ptr<GestureRecognizer>> living;
    if (!m_events)
        return living;
    for (const auto& held : m_events->recognizers) {
        if (auto recognizer = held.lock())
            living.push_back(std::move(recognizer));
    }
    return living;
}

void DisplayObject::paint(QPainter&) const {}

void DisplayObject::invalidate()
{
    if (m_visible && m_alpha > 0)
        invalidatePlace();
}

void DisplayObject::invalidatePlace()
{
    if (m_parent)
        m_parent->invalidate();
    else if (m_isStage)
        static_cast<Stage*>(this)->m_changed = true;
}

DisplayObject::Events& DisplayObject::events()
{
    if (!m_events) {
        m_events = std::make_unique<Events>();
        // Starts from the present state, so that a first listener added on the stage is not told
        // of an arrival long past.
        m_events->onStage = stage() != nullptr;
    }
    return *m_events;
}

void DisplayObject::announceStagePresence()
{
    std::vector<DisplayObjectPtr> listening;
    collectListening(listening);
    for (const DisplayObjectPtr& object : listening)
        object->updateStagePresence();
}

void DisplayObject::collectListening(std::vector<DisplayObjectPtr>& objects)
{
    if (m_events)
        objects.push_back(sharedAs<DisplayObject>());
}

void DisplayObject::updateStagePresence()
{
    // Asks the tree afresh, since an earlier handler may have moved the object, and a nested
    // announcement may already have reported it.
    const bool onStage = stage() != nullptr;
    if (std::exchange(m_events->onStage, onStage) == onStage)
        return;
    updateFrameSteps();
    (onStage ? m_events->added : m_events->removed).raise();
}

void DisplayObject::updateFrameSteps()
{
    if (!m_events->onStage || !m_events->frame.hasListeners()) {
        m_events->frameClock.reset();
    } else if (!m_events->frameClock.isActive()) {
        m_events->frameClock = Frames::onEvery([this] {
            // Needed beyond the handlers, as `updateFrameSteps` still uses the object. That call
            // stops the clock when the handlers left no listener or took the object off the stage.
            const auto keepAlive = weak_from_this().lock();
            m_events->frame.raise();
            updateFrameSteps();
        });
    }
}

} // namespace dozu
