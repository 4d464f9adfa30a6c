#pragma once

#include "platform/gestures/TapGesture.h"
#include "platform/gestures/TransformGesture.h"
#include "platform/tween/Tween.h"

namespace dozu {

/// The motion of a panel that slides along one axis between an open and a closed place, worked by a ribbon: a tap
/// toggles it, a drag moves it, and the place of the release decides where it goes; a cancelled drag takes it back to
/// where it rested. The owner lays out the pictures.
class SlideOutPanel {
public:
    enum class State { Closed, Open };

    struct Behaviour {
        /// The panel's place on its axis, and one step of a slide.
        std::function<double()> position;
        std::function<void(double)> moveTo;
        /// Where the panel rests in a state.
        std::function<double(State)> restingPlace;
        /// The ribbon is dragged by an offset in its parent's coordinates; a running slide has been stopped.
        std::function<void(QPointF offset)> onDrag;
        std::function<bool()> opensOnRelease;
        /// Optional; without it a tap opens a closed panel and closes an open one.
        std::function<bool()> opensOnTap;
        /// Optional; called just before the first step of every slide, when `isOpen` has its new value.
        std::function<void(State)> onSlideStart;
        /// Optional; called when a slide has run to its end.
        std::function<void(State)> onSlideEnd;
        Easing closingEasing = Easing::StrongOut;
    };

    /// `ribbon` takes the touches and must outlive this object. Nothing is moved to suit the `initial` state.
    SlideOutPanel(DisplayObject& ribbon, Behaviour behaviour, State initial = State::Closed);

    /// True from the start of an opening slide to the start of a closing one.
    bool isOpen() const { return m_state == State::Open; }

    void open() { slideTo(State::Open); }
    void close() { slideTo(State::Closed); }
    /// Like a slide that takes no time.
    void closeAtOnce();

    /// For drags on other parts of the panel: `stopSlide` when one takes it along, `release` when it ends.
    void stopSlide() { m_slide.stop(); }
    void release(TransformGesture::Outcome outcome);

private:
    void slideTo(State state);
    void enter(State state);
    void arrive() const;
    void toggle();
    void drag(QPointF stageOffset);

    DisplayObject& m_ribbon;
    Behaviour m_behaviour;
    State m_state;
    bool m_dragged = false;
    Tween m_slide;
    TapGesture m_tap;
    TransformGesture m_drag;
};

} // namespace dozu
