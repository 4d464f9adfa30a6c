#pragma once

#include <QPointF>

#include <functional>
#include <memory>

namespace dozu {

class DisplayObject;

/// Recognises dragging and pinching on an object or its descendants. Locations and offsets are in stage pixels. The
/// recogniser may outlive its target and may be destroyed from its own handlers.
class TransformGesture {
public:
    struct Step {
        QPointF location; ///< The centre of the fingers.
        QPointF offset;   ///< Since the last step.
        double scale = 1; ///< Since the last step.
        bool isFirst = false;
    };

    enum class Outcome {
        Ended,
        Cancelled, ///< The fingers were taken away without being lifted, as when the app loses the focus.
        Failed,    ///< The fingers were lifted before anything began.
    };

    struct Handlers {
        /// The first finger went down.
        std::function<void(QPointF location)> onPossible;
        /// The gesture began, by leaving the slop, or changed.
        std::function<void(const Step&)> onStep;
        std::function<void(Outcome)> onEnd;
        /// Set by what a pinch zooms: a mouse wheel then pinches it too.
        bool zooms = false;
    };

    TransformGesture(DisplayObject& target, Handlers handlers);
    TransformGesture(const TransformGesture&) = delete;
    TransformGesture& operator=(const TransformGesture&) = delete;
    ~TransformGesture();

    /// Disabling cancels a gesture under way.
    void setEnabled(bool enabled);

private:
    class Recognizer;
    std::shared_ptr<Recognizer> m_recognizer;
};

} // namespace dozu
