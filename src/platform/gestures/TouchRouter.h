#pragma once

#include "platform/events/Subscription.h"
#include "platform/gestures/GestureRecognizer.h"
#include "platform/time/Timer.h"

#include <map>
#include <memory>
#include <vector>

namespace dozu {

class DisplayObject;
class Stage;

/// Takes the fingers to the display tree. A finger stays with the object that it went down on and with that object's
/// ancestors. Each step goes to their `onTouch` handlers, then to their taps, then to their transform recognisers,
/// deepest first. Deactivation and a turn of the stage cancel all fingers.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage);

    void route(const Touch& touch);
    void cancelAll();

    /// Pinches what lies at `centre` without touching it, as a mouse wheel does. Steps in quick succession are one
    /// gesture.
    void zoom(QPointF centre, double factor);

    /// How far a finger may stray, in stage pixels, and still tap.
    double slop() const;

private:
    struct Watcher {
        std::weak_ptr<GestureRecognizer> recognizer;
        std::weak_ptr<DisplayObject> node;
    };

    struct Finger {
        QPointF location;
        std::vector<std::weak_ptr<DisplayObject>> nodes;
        std::vector<Watcher> taps;
        std::vector<Watcher> transforms;
    };

    static Finger fingerOn(DisplayObject* target);
    void cancel(int id);
    void deliver(const Touch& touch, const Finger& finger);
    void failTapsUnder(const GestureRecognizer& drag);
    void endZoom();

    Stage& m_stage;
    std::map<int, Finger> m_fingers;
    std::weak_ptr<GestureRecognizer> m_zooming;
    Timer m_zoomEnd;
    Subscriptions m_subscriptions;
};

} // namespace dozu
