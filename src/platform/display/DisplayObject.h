#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/gestures/Touch.h"
#include "platform/overlay/Filter.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

namespace dozu {

class GestureRecognizer;
class Renderer;
class Sprite;
class Stage;

enum class BlendMode { Inherit, Normal, None, Multiply, Erase };

/// A node of the display tree. One tree holds both the GPU nodes (quads, images, bitmap-font text) and the overlay
/// nodes (shapes, clips, bitmaps, laid-out text). Always held by `shared_ptr`.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    const QString& name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    double x() const { return m_position.x(); }
    double y() const { return m_position.y(); }
    QPointF position() const { return m_position; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(QPointF position);

    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double scale) { setScale(scale, m_scaleY); }
    void setScaleY(double scale) { setScale(m_scaleX, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// In radians, clockwise, about the pivot.
    double rotation() const { return m_rotation; }
    void setRotation(double radians);

    /// The local point that stands at the position.
    QPointF pivot() const { return m_pivot; }
    void setPivot(QPointF pivot);

    /// Read, the size of the bounds in the parent's space, hidden children included. Written, the object rescales.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// An object of alpha 0 still takes touches; an invisible or untouchable one does not.
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }

    BlendMode blendMode() const { return m_blendMode; }
    void setBlendMode(BlendMode mode);

    /// Added to each colour channel, from -1 to 1, when the GPU draws this object and its children.
    double brightness() const { return m_brightness; }
    void setBrightness(double brightness);

    /// Filters act wherever the object is painted: in bitmaps, and on screen for overlay nodes.
    const std::vector<Filter>& filters() const { return m_filters; }
    void setFilters(std::vector<Filter> filters);

    Sprite* parent() const { return m_parent; }
    Stage* stage() const;
    void removeFromParent();

    /// From this object's space into its parent's.
    QTransform transform() const;
    /// From the parent's space into this object's; absent while a scale is 0.
    std::optional<QPointF> parentToLocal(QPointF point) const;
    /// From this object's space into the stage's.
    QTransform globalTransform() const;
    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;

    /// The bounds in the parent's space, in the object's own, and in that of any other object (null: the stage's).
    QRectF bounds() const { return boundsUnder(transform()); }
    QRectF localBounds() const { return boundsUnder({}); }
    QRectF boundsIn(const DisplayObject* space) const;
    /// The bounds of the content once its local coordinates are mapped by `mapping`.
    virtual QRectF boundsUnder(const QTransform& mapping) const = 0;

    /// The object that takes a touch going down at a local point, or null. Asked only of visible, touchable objects.
    virtual DisplayObject* hitTest(QPointF point);

    /// Raised only by a real arrival on the stage or departure from it; handlers may re-parent.
    Subscription onAddedToStage(std::function<void()> handler);
    Subscription onRemovedFromStage(std::function<void()> handler);
    /// Runs 60 times a second while the object is on the stage, visible or not.
    Subscription onFrame(std::function<void()> step);
    /// Every phase of the touches that went down on this object or on a descendant.
    Subscription onTouch(std::function<void(const Touch&)> handler);
    /// Raises this object's own `onTouch` handlers, not those of its ancestors.
    void deliverTouch(const Touch& touch);
    /// A recogniser sees the same touches for as long as its gesture keeps it.
    void addRecognizer(std::weak_ptr<GestureRecognizer> recognizer);
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers() const;

    /// Draws the content, in local coordinates, with the GPU.
    virtual void render(Renderer& renderer) = 0;
    /// Draws the content, in local coordinates, into a bitmap. GPU nodes paint nothing.
    virtual void paint(QPainter& painter) const;

protected:
    DisplayObject();

    /// Has the screen redrawn, if this object can be seen on it.
    void invalidate();

private:
    friend class Sprite;
    friend class Stage;

    struct Events;

    Events& events();
    void invalidatePlace();
    /// Raises added-to-stage or removed-from-stage in this subtree, wherever that is news.
    void announceStagePresence();
    virtual void collectListening(std::vector<std::shared_ptr<DisplayObject>>& objects);
    void updateStagePresence();
    void updateFrameSteps();

    QString m_name;
    Sprite* m_parent = nullptr;
    QPointF m_position;
    QPointF m_pivot;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    double m_alpha = 1;
    double m_brightness = 0;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_isStage = false;
    BlendMode m_blendMode = BlendMode::Inherit;
    std::vector<Filter> m_filters;
    std::unique_ptr<Events> m_events;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace dozu
