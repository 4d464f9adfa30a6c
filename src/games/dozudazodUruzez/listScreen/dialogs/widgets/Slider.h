#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

/// Picks a rating threshold from 1.0 to 5.0 by dragging a knob; the value stands above the track.
class Slider : public Sprite {
public:
    explicit Slider(double width);

    /// The threshold, to the nearest tenth.
    double getValue() const;
    /// The knob's place, from 0 to 1.
    double myValue() const { return m_myValue; }

    /// The layout width.
    double width() const override { return m_width; }
    void setWidth(double width) override;

private:
    void drag(const Touch& touch);
    double trackLength() const;
    void refresh();
    void refreshLabel();

    double m_width;
    double m_myValue = 0.2;
    /// From the knob's centre to the finger that drags it.
    double m_grip = 0;
    DisplayObjectPtr m_greyBar;
    DisplayObjectPtr m_redBar;
    DisplayObjectPtr m_knob;
    DisplayObjectPtr m_label;
    QString m_labelText;
    Subscription m_touches;
};

} // namespace dozu
