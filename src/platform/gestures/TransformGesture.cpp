/*
 * Turns the steps of one or more fingers into a gesture that goes from `Idle` through `Possible`
 * to `Moving` and back. `press` makes it possible, `move` reports how the centre and the spread of
 * the fingers change once one has left the slop, and `finish` ends it. Zooming without fingers
 * goes through `report` as well. An end also forgets the fingers, so their later steps are ignored
 * until they go down again.
 */
#include "platform/gestures/TransformGesture.h"

#include "platform/display/DisplayObject.h"
#include "platform/gestures/GestureRecognizer.h"

#include <QLineF>

#include <map>

namespace dozu {

class TransformGesture::Recognizer final : public GestureRecognizer, public std::enable_shared_from_this<Recognizer> {
public:
    explicit Recognizer(Handlers handlers)
        : m_handlers(std::move(handlers))
    {
    }

    Kind kind() const override { return Kind::Transform; }
    bool isDragging() const override { return m_state == State::Moving; }

    void follow(const Touch& touch, double slop) override
    {
        if (touch.phase == Touch::Phase::Began) {
            press(touch);
        } else if (touch.phase == Touch::Phase::Cancelled && m_fingers.contains(touch.id)) {
            // One cancelled finger ends the gesture for those that stay down, too.
            cancel();
        } else if (m_fingers.contains(touch.id)) {
            move(touch, slop);
            // The handler run by `move` may have ended the gesture. `erase` then finds nothing,
            // and no second end is reported.
            if (touch.phase == Touch::Phase::Ended && m_fingers.erase(touch.id) && m_fingers.empty())
                finish(isDragging() ? Outcome::Ended : Outcome::Failed);
        }
    }

    void cancel() override { finish(Outcome::Cancelled); }

    bool zoom(QPointF centre, double factor) override
    {
        if (!m_enabled || !m_handlers.zooms || !m_fingers.empty())
            return false;
        if (m_state == State::Idle)
            becomePossible(centre);
        // `onPossible` may have disabled or destroyed the gesture, which puts the state back to
        // `Idle`.
        if (m_state != State::Idle)
            report({.location = centre, .scale = factor});
        return true;
    }

    void endZoom() override { finish(Outcome::Ended); }

    void setEnabled(bool enabled)
    {
        m_enabled = enabled;
        if (!enabled)
            cancel();
    }

    void silence()
    {
        // The owner is being destroyed, so `onEnd` is not called.
        m_enabled = false;
        m_state = State::Idle;
        m_fingers.clear();
    }

private:
    enum class State { Idle, Possible, Moving };

    struct Finger {
        QPointF start;
        QPointF location;
    };

    void press(const Touch& touch)
    {
        if (!m_enabled)
            return;
        m_fingers[touch.id] = {touch.location, touch.location};
        if (m_state == State::Idle)
            becomePossible(touch.location);
    }

    void becomePossible(QPointF location)
    {
        m_state = State::Possible;
        if (m_handlers.onPossible)
            m_handlers.onPossible(location);
    }

    void move(const Touch& touch, double slop)
    {
        Finger& finger = m_fingers.at(touch.id);
        if (touch.location == finger.location)
            return;
        // With a slop of 10, a lone finger that first moves from 0 to 15 counts as moving from 10
        // to 15, an offset of 5.
        if (m_state == State::Possible) {
            const QLineF travel(finger.start, touch.location);
            if (travel.length() <= slop) {
                finger.location = touch.location;
                return;
            }
            // Only the way beyond the slop counts, so that the first step does not jump.
            finger.location = travel.pointAt(slop / travel.length());
        }

        const QPointF centreBefore = centre();
        const double spreadBefore = spread();
        finger.location = touch.location;
        // Take fingers at 0 and 100, the second moving to 120: the centre goes from 50 to 60 and
        // the spread from 100 to 120, so the offset is 10 and the scale 1.2. A lone finger has no
        // spread and keeps the scale at 1.
        const bool pinches = spreadBefore > 0 && spread() > 0;
        report(
            {.location = centre(), .offset = centre() - centreBefore, .scale = pinches ? spread() / spreadBefore : 1});
    }

    void report(Step step)
    {
        step.isFirst = std::exchange(m_state, State::Moving) != State::Moving;
        if (m_handlers.onStep)
            m_handlers.onStep(step);
    }

    void finish(Outcome outcome)
    {
        // `onEnd` may destroy the owner. The state is reset before it runs, so that a gesture ends
        // only once.
        const auto keepAlive = shared_from_this();
        m_fingers.clear();
        if (std::exchange(m_state, State::Idle) != State::Idle && m_handlers.onEnd)
            m_handlers.onEnd(outcome);
    }

    QPointF centre() const
    {
        QPointF sum;
        for (const auto& [id, finger] : m_fingers)
            sum += finger.location;
        // At least one finger must be down, or this divides by zero.
        return sum / static_cast<double>(m_fingers.size());
    }

    double spread() const
    {
        const QPointF middle = centre();
        double sum = 0;
        for (const auto& [id, finger] : m_fingers)
            sum += QLineF(middle, finger.location).length();
        return sum;
    }

    Handlers m_handlers;
    bool m_enabled = true;
    State m_state = State::Idle;
    std::map<int, Finger> m_fingers;
};

TransformGesture::TransformGesture(DisplayObject& target, Handlers handlers)
    : m_recognizer(std::make_shared<Recognizer>(std::move(handlers)))
{
    target.addRecognizer(m_recognizer);
}

TransformGesture::~TransformGesture()
{
    m_recognizer->silence();
}

void TransformGesture::setEnabled(bool enabled)
{
    m_recognizer->setEnabled(enabled);
}

} // namespace dozu
