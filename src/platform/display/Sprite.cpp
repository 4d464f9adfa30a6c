/*
 * Holds child nodes in drawing order, the last on top, and owns them while they point back with a
 * raw `m_parent`. Adding and removing change the list and the back pointer first and announce
 * stage presence afterwards, so handlers find the tree already in its new state. Bounds, touches
 * and drawing are all answered by passing the question on to the children.
 */
#include "platform/display/Sprite.h"

#include "platform/events/Lifetime.h"
#include "platform/gpu/Renderer.h"
#include "platform/overlay/Painting.h"

#include <QPainter>

#include <stdexcept>

namespace dozu {

Sprite::Sprite() = default;

Sprite::~Sprite()
{
    // Children may live on through other owners and must not keep a pointer to a dead parent.
    for (const DisplayObjectPtr& child : m_children)
        child->m_parent = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child)
{
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(DisplayObjectPtr child, int index)
{
    if (!child)
        throw std::logic_error("A sprite was given a null child");
    for (const Sprite* ancestor = this; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == child.get())
            throw std::logic_error("A sprite cannot contain itself");
    }
    // The index is clamped as it would be for the last child: adding the last of three again asks
    // for place 3, finds it at 2 and changes nothing.
    if (child->m_parent == this && m_children[std::clamp(index, 0, numChildren() - 1)] == child)
        return;

    const Stage* stageBefore = child->stage();
    if (child->m_parent)
        child->m_parent->detach(*child);
    // Clamped only now, since detaching from this same sprite shortens the list. Moving A in [A,
    // B, C] to 3 leaves [B, C], inserts at 2 and gives [B, C, A].
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->m_parent = this;
    child->invalidate();
    if (stage() != stageBefore)
        child->announceStagePresence();
}

void Sprite::removeChild(const DisplayObjectPtr& child)
{
    if (child && child->m_parent == this)
        remove(*child);
}

void Sprite::removeChildren()
{
    // All are taken off before any hears of it: one by one, each would be looked for among those left.
    const auto children = std::exchange(m_children, {});
    for (const DisplayObjectPtr& child : children) {
        child->m_parent = nullptr;
        retire(child);
    }
    invalidate();
    if (stage()) {
        for (const DisplayObjectPtr& child : children) {
            if (!child->m_parent)
                child->announceStagePresence();
        }
    }
}

DisplayObjectPtr Sprite::childByName(const QString& name) const
{
    const auto child = std::ranges::find(m_children, name, &DisplayObject::name);
    return child == m_children.end() ? nullptr : *child;
}

bool Sprite::contains(const DisplayObject* object) const
{
    while (object && object != this)
        object = object->parent();
    return object != nullptr;
}

// Limits touches and drawing, but not the bounds.
void Sprite::setClipRect(std::optional<QRectF> rect)
{
    if (std::exchange(m_clipRect, rect) != rect)
        invalidate();
}

QRectF Sprite::boundsUnder(const QTransform& mapping) const
{
    QRectF bounds;
    // The whole mapping goes down to the content, because boxing a box again would inflate it: a
    // square of 10 turned by 45 degrees at two levels would measure 20 instead of 10.
    for (const DisplayObjectPtr& child : m_children)
        bounds |= child->boundsUnder(child->transform() * mapping);
    return bounds.isNull() ? QRectF(mapping.map(QPointF()), QSizeF(0, 0)) : bounds;
}

DisplayObject* Sprite::hitTest(QPointF point)
{
    if (m_clipRect && !m_clipRect->contains(point))
        return nullptr;
    // Backwards, so that the child drawn on top gets the touch first. Where no child answers, the
    // touch passes through the sprite.
    for (auto place = m_children.rbegin(); place != m_children.rend(); ++place) {
        DisplayObject& child = **place;
        if (!child.isVisible() || !child.isTouchable())
            continue;
        const auto local = child.parentToLocal(point);
        if (DisplayObject* target = local ? child.hitTest(*local) : nullptr)
            return target;
    }
    return nullptr;
}

void Sprite::render(Renderer& renderer)
{
    if (m_clipRect && !renderer.clipTo(*m_clipRect))
        return;
    for (const DisplayObjectPtr& child : m_children)
        renderer.draw(*child);
}

void Sprite::paint(QPainter& painter) const
{
    painter.save();
    if (m_clipRect)
        painter.setClipRect(*m_clipRect, Qt::IntersectClip);
    for (const DisplayObjectPtr& child : m_children)
        paintChild(painter, *child);
    painter.restore();
}

DisplayObjectPtr Sprite::detach(DisplayObject& child)
{
    // Must precede the loss of the parent, through which the redraw request travels.
    child.invalidate();
    child.m_parent = nullptr;
    const auto place = std::ranges::find(m_children, &child, &DisplayObjectPtr::get);
    DisplayObjectPtr detached = std::move(*place);
    m_children.erase(place);
    return detached;
}

void Sprite::remove(DisplayObject& child)
{
    retire(detach(child));
    if (stage())
        child.announceStagePresence();
}

void Sprite::collectListening(std::vector<DisplayObjectPtr>& objects)
{
    DisplayObject::collectListening(objects);
    for (const DisplayObjectPtr& child : m_children)
        child->collectListening(objects);
}

} // namespace dozu
