/*
 * Remembers, for each finger that is down, the objects and recognisers found under it at its
 * start, and passes its later steps to them. `route` records a finger on its first step, forgets
 * it on its last and hands a copy to `deliver`; cancelling takes the same way with a last step
 * made up here. Zoom steps come without fingers and stay with one recogniser, `m_zooming`, until a
 * pause or a new finger ends them.
 */
#include "platform/gestures/TouchRouter.h"

#include "platform/display/Stage.h"

#include <limits>

namespace dozu {
namespace {

// At 252 dots per inch this makes 20 stage pixels, at 126 it makes 10.
constexpr double slopInches = 20.0 / 252;
constexpr double zoomPauseMilliseconds = 150;
constexpr int beforeTheApp = std::numeric_limits<int>::max();

bool isLast(Touch::Phase phase)
{
    return phase == Touch::Phase::Ended || phase == Touch::Phase::Cancelled;
}

/// Goes by bounds alone, because an object may take being asked by `hitTest` for being pressed.
DisplayObject* objectAt(DisplayObject& object, QPointF point)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite)
        return object.localBounds().contains(point) ? &object : nullptr;
    if (sprite->clipRect() && !sprite->clipRect()->contains(point))
        return nullptr;
    // The last child lies on top, so it is asked first. A sprite is not hit by itself, only
    // through a child.
    for (int i = sprite->numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *sprite->children()[i];
        const auto local = child.isVisible() && child.isTouchable() ? child.parentToLocal(point) : std::nullopt;
        if (DisplayObject* found = local ? objectAt(child, *local) : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace

TouchRouter::TouchRouter(Stage& stage)
    : m_stage(stage)
{
    m_subscriptions += stage.deactivated.listen([this] { cancelAll(); }, beforeTheApp);
    m_subscriptions += stage.orientationChanging.listen([this](Orientation) { cancelAll(); }, beforeTheApp);
}

double TouchRouter::slop() const
{
    return slopInches * m_stage.screen().dpi;
}

void TouchRouter::route(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Began) {
        endZoom();
        // An id that is still down gets its last step before it starts anew.
        cancel(touch.id);
        Finger finger = fingerOn(m_stage.hitTest(touch.location));
        m_fingers[touch.id] = std::move(finger);
    }
    const auto found = m_fingers.find(touch.id);
    if (found == m_fingers.end())
        return;
    found->second.location = touch.location;
    // Handlers may change `m_fingers`, so `deliver` works on a copy. As a finger is erased before
    // its last step is delivered, a handler that cancels it then does not route it twice.
    const Finger finger = found->second;
    if (isLast(touch.phase))
        m_fingers.erase(found);
    deliver(touch, finger);
}

void TouchRouter::cancelAll()
{
    endZoom();
    // Each round looks up the first finger again, because the handlers run by `cancel` may remove
    // others.
    while (!m_fingers.empty())
        cancel(m_fingers.begin()->first);
}

void TouchRouter::cancel(int id)
{
    if (const auto found = m_fingers.find(id); found != m_fingers.end())
        route({id, Touch::Phase::Cancelled, found->second.location});
}

TouchRouter::Finger TouchRouter::fingerOn(DisplayObject* target)
{
    Finger finger;
    // Going up from the target puts the deepest first. The weak pointers let objects die while the
    // finger is down.
    for (DisplayObject* object = target; object; object = object->parent()) {
        const auto node = std::static_pointer_cast<DisplayObject>(object->shared_from_this());
        finger.nodes.push_back(node);
        for (const auto& recognizer : object->recognizers()) {
            const bool isTap = recognizer->kind() == GestureRecognizer::Kind::Tap;
            (isTap ? finger.taps : finger.transforms).push_back({recognizer, node});
        }
    }
    return finger;
}

void TouchRouter::deliver(const Touch& touch, const Finger& finger)
{
    // What has left the stage under the finger can no longer be tapped.
    for (const Watcher& tap : finger.taps) {
        const auto node = tap.node.lock();
        if (const auto recognizer = tap.recognizer.lock(); recognizer && !(node && node->stage()))
            recognizer->cancel();
    }

    // A handler may cancel the finger; those after it have then had their last step already.
    const auto isCurrent = [&] { return isLast(touch.phase) || m_fingers.contains(touch.id); };
    for (const auto& weakNode : finger.nodes) {
        if (const auto node = weakNode.lock(); node && isCurrent())
            node->deliverTouch(touch);
    }
    for (const auto* watchers : {&finger.taps, &finger.transforms}) {
        for (const Watcher& watcher : *watchers) {
            const auto recognizer = watcher.recognizer.lock();
            if (!recognizer || !isCurrent())
                continue;
            recognizer->follow(touch, slop());
            if (recognizer->isDragging())
                failTapsUnder(*recognizer);
        }
    }
}

void TouchRouter::failTapsUnder(const GestureRecognizer& drag)
{
    // A drag fails the taps of all its fingers: with a finger on each of two buttons in a dragged
    // list, moving one fails both. The taps are gathered first, since cancelling runs handlers
    // that may change `m_fingers`.
    const auto isDrag = [&](const Watcher& watcher) { return watcher.recognizer.lock().get() == &drag; };
    std::vector<Watcher> taps;
    for (const auto& [id, finger] : m_fingers) {
        if (std::ranges::any_of(finger.transforms, isDrag))
            taps.insert(taps.end(), finger.taps.begin(), finger.taps.end());
    }
    for (const Watcher& tap : taps) {
        if (const auto recognizer = tap.recognizer.lock())
            recognizer->cancel();
    }
}

void TouchRouter::zoom(QPointF centre, double factor)
{
    if (!m_fingers.empty())
        return;
    m_zoomEnd.start(zoomPauseMilliseconds, [this] { endZoom(); });
    // The gesture stays with the recogniser that took its first step, even if its object has moved
    // from under `centre`.
    if (const auto recognizer = m_zooming.lock()) {
        recognizer->zoom(centre, factor);
        return;
    }
    for (const Watcher& watcher : fingerOn(objectAt(m_stage, centre)).transforms) {
        if (const auto recognizer = watcher.recognizer.lock(); recognizer && recognizer->zoom(centre, factor)) {
            m_zooming = recognizer;
            return;
        }
    }
}

void TouchRouter::endZoom()
{
    m_zoomEnd.stop();
    // Cleared before the call, so that a handler that leads back here finds nothing to end twice.
    if (const auto recognizer = std::exchange(m_zooming, {}).lock())
        recognizer->endZoom();
}

} // namespace dozu
