#pragma once

#include <QPointF>

#include <functional>
#include <memory>

namespace dozu {

class DisplayObject;

/// Recognises a one-finger tap on an object or its descendants. Locations are on the stage. The recogniser may
/// outlive its target and may be destroyed from its own handlers.
class TapGesture {
public:
    struct Handlers {
        /// A finger went down.
        std::function<void(QPointF location)> onPossible;
        /// It was lifted in time and within the slop. Reported before the end of any drag recogniser.
        std::function<void(QPointF location)> onRecognized;
        /// It moved too far, stayed too long or was cancelled, a second finger came, or a drag began.
        std::function<void()> onFailed;
    };

    static constexpr double defaultMaxDuration = 1500;

    TapGesture(DisplayObject& target, Handlers handlers, double maxDurationMilliseconds = defaultMaxDuration);
    TapGesture(const TapGesture&) = delete;
    TapGesture& operator=(const TapGesture&) = delete;
    ~TapGesture();

    /// Disabling fails a tap under way.
    void setEnabled(bool enabled);

private:
    class Recognizer;
    std::shared_ptr<Recognizer> m_recognizer;
};

} // namespace dozu
