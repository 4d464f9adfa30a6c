#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>

namespace dozu {

/// A container of display objects, bottom first. It owns its children; one taken off lives to the end of the frame.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Takes the child from its present parent, or brings it to the front.
    void addChild(DisplayObjectPtr child);
    /// An index beyond the last child means the front.
    void addChildAt(DisplayObjectPtr child, int index);

    /// Makes a child and adds it at the front.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for null and for an object that is not a child.
    void removeChild(const DisplayObjectPtr& child);
    void removeChildren();

    const std::vector<DisplayObjectPtr>& children() const { return m_children; }
    int numChildren() const { return static_cast<int>(m_children.size()); }
    DisplayObjectPtr childByName(const QString& name) const;
    /// True for this sprite itself and for every descendant.
    bool contains(const DisplayObject* object) const;

    /// Limits drawing and hits, in local coordinates. The bounds stay those of the children.
    const std::optional<QRectF>& clipRect() const { return m_clipRect; }
    void setClipRect(std::optional<QRectF> rect);

    QRectF boundsUnder(const QTransform& mapping) const override;
    DisplayObject* hitTest(QPointF point) override;
    void render(Renderer& renderer) override;
    void paint(QPainter& painter) const override;

private:
    friend class DisplayObject;

    DisplayObjectPtr detach(DisplayObject& child);
    void remove(DisplayObject& child);
    void collectListening(std::vector<DisplayObjectPtr>& objects) override;

    std::vector<DisplayObjectPtr> m_children;
    std::optional<QRectF> m_clipRect;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace dozu
