#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

/// The base of the dialogs' controls. A press plays the button sound; a release on the control raises "interaction".
class Clickable : public Sprite {
protected:
    Clickable();

    virtual void showPressed(bool pressed);
    /// Runs before "interaction" is raised.
    virtual void clicked() {}

private:
    void handle(const Touch& touch);

    std::optional<int> m_finger;
    Subscription m_touches;
};

} // namespace dozu
