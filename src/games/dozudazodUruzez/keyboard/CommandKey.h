#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/gestures/TapGesture.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"

namespace dozu {

/// The backspace or the skip key: it acts as soon as a finger goes down, is highlighted while it is held, and glows
/// on after the release.
class CommandKey : public Sprite {
public:
    struct Options {
        /// The highlight, a picture of the atlas "basics", and its opacity while the key is held.
        QString highlight;
        double heldAlpha;
        QPointF centre;
        /// Holding the key repeats its command.
        bool repeats = false;
    };

    CommandKey(const Options& options, std::function<void()> command);

private:
    void press();
    void runAndRepeatAfter(double milliseconds);
    void release();

    Options m_options;
    std::function<void()> m_command;
    ImagePtr m_highlight;
    ImagePtr m_glow;
    Tween m_glowFade;
    Timer m_repeatTimer;
    TapGesture m_tap;
};

} // namespace dozu
