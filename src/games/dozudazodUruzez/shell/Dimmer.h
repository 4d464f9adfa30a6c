#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace dozu {

/// A veil that covers the screen in either orientation and takes the touches meant for what lies beneath.
/// It starts transparent and off the display, and runs one fade at a time.
class Dimmer : public Sprite {
public:
    static constexpr double standardOpacity = 0.88;

    Dimmer();
    /// A veil of another material; it is stretched over the screen and given `opacity`.
    Dimmer(const DisplayObjectPtr& veil, double opacity);

    /// Goes on top of `parent` and fades from the present opacity to `alpha`.
    void fadeIn(Sprite& parent, double alpha, double seconds);
    /// Fades to transparent and then leaves the display.
    void fadeOut(double seconds, std::function<void()> onGone = {});
    void removeAtOnce();

    /// Adds something in the middle of a screen of the given size.
    void addCentred(const DisplayObjectPtr& content, QSizeF screen);

private:
    void fadeTo(double alpha, double seconds, std::function<void()> onFinish);

    Tween m_fade;
};

} // namespace dozu
