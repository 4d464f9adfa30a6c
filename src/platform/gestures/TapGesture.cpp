/*
 * Follows fingers step by step and decides whether a single short press counts as a tap. `follow`
 * starts an attempt through `press` and settles it by distance or lift, while the timer settles it
 * by time. `finish` clears `m_press` before a handler runs, so an attempt is reported at most
 * once.
 */
#include "platform/gestures/TapGesture.h"

#include "platform/display/DisplayObject.h"
#include "platform/gestures/GestureRecognizer.h"
#include "platform/time/Timer.h"

#include <QLineF>

#include <optional>
#include <set>

namespace dozu {

class TapGesture::Recognizer final : public GestureRecognizer, public std::enable_shared_from_this<Recognizer> {
public:
    Recognizer(Handlers handlers, double maxDuration)
        : m_handlers(std::move(handlers))
        , m_maxDuration(maxDuration)
    {
    }

    Kind kind() const override { return Kind::Tap; }

    void follow(const Touch& touch, double slop) override
    {
        if (touch.phase == Touch::Phase::Began) {
            press(touch);
            return;
        }
        // Fingers are counted even when no tap is under way. After a second finger has failed the
        // tap, lifting it and putting down another makes two again, so no new tap starts until all
        // are up.
        if (touch.phase != Touch::Phase::Moved)
            m_fingers.erase(touch.id);
        if (!m_press || m_press->id != touch.id)
            return;

        if (touch.phase == Touch::Phase::Cancelled || QLineF(m_press->location, touch.location).length() > slop)
            cancel();
        else if (touch.phase == Touch::Phase::Ended && finish() && m_handlers.onRecognized)
            m_handlers.onRecognized(touch.location);
    }

    void cancel() override
    {
        // The handler may destroy the `TapGesture`, and the timer's callback holds only a bare
        // `this`.
        const auto keepAlive = shared_from_this();
        if (finish() && m_handlers.onFailed)
            m_handlers.onFailed();
    }

    void setEnabled(bool enabled)
    {
        m_enabled = enabled;
        if (!enabled)
            cancel();
    }

    void silence()
    {
        // The owner is going, so no handler may run. Later touches are ignored, because the target
        // may still hold the recogniser.
        m_enabled = false;
        finish();
    }

private:
    void press(const Touch& touch)
    {
        if (!m_enabled)
            return;
        m_fingers.insert(touch.id);
        if (m_fingers.size() > 1) {
            cancel();
            return;
        }
        m_press = touch;
        m_timeLimit.start(m_maxDuration, [this] { cancel(); });
        // The handler comes last, because it may cancel the tap or destroy the owner.
        if (m_handlers.onPossible)
            m_handlers.onPossible(touch.location);
    }

    /// Whether a tap was under way.
    bool finish()
    {
        m_timeLimit.stop();
        return std::exchange(m_press, std::nullopt).has_value();
    }

    Handlers m_handlers;
    double m_maxDuration;
    bool m_enabled = true;
    std::set<int> m_fingers;
    std::optional<Touch> m_press;
    Timer m_timeLimit;
};

TapGesture::TapGesture(DisplayObject& target, Handlers handlers, double maxDurationMilliseconds)
    : m_recognizer(std::make_shared<Recognizer>(std::move(handlers), maxDurationMilliseconds))
{
    target.addRecognizer(m_recognizer);
}

TapGesture::~TapGesture()
{
    m_recognizer->silence();
}

void TapGesture::setEnabled(bool enabled)
{
    m_recognizer->setEnabled(enabled);
}

} // namespace dozu
