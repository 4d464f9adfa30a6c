#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/ListButton.h"
#include "platform/gestures/TapGesture.h"
#include "platform/time/Timer.h"

namespace dozu {

/// A button that clicks and looks pressed when a finger comes down, and keeps that look for a moment after the tap.
class PressableButton : public ListButton {
protected:
    enum class Report { AtOnce, AfterRelease };

    static constexpr double dimmed = 0.5;

    explicit PressableButton(Report report = Report::AtOnce);

    virtual void showPressed(bool pressed) = 0;

    void ignoreTouches() { m_tap.setEnabled(false); }

private:
    void press();
    void release();
    void tap();

    Report m_report;
    bool m_isPressed = false;
    Timer m_releaseTimer;
    TapGesture m_tap;
};

} // namespace dozu
