#pragma once

#include "games/dozudazodUruzez/listScreen/elements/options/SettingsLine.h"

namespace dozu {

/// A setting that is chosen by dragging a knob. It is written when the drag ends; only the volume follows at once.
class ListElementSlider : public SettingsLine {
public:
    /// In the order of the titles in "optionsMiddle".
    enum class Type { SoundVolume, MinimumRating, MinimumCompletion };

    explicit ListElementSlider(Type type);

    void setmeup(double width, std::shared_ptr<AOptionsObject> options) override;

    /// Moves the knob sideways by a way in stage pixels.
    void onTransform(QPointF offset);
    bool isTransforming() const { return m_isDragged; }
    /// Writes the setting; with `reset` it shows the stored one again instead.
    void untransform(bool reset);

private:
    double storedValue() const;
    QString valueText() const;
    double barStart() const;
    double barLength() const;
    void showValue(double value);

    Type m_type;
    std::shared_ptr<AOptionsObject> m_options;
    /// The knob's place on the bar, from 0 to 1.
    double m_value = 0;
    bool m_isDragged = false;
    TextFieldPtr m_valueText;
    DisplayObjectPtr m_activePart;
    DisplayObjectPtr m_knob;
};

} // namespace dozu
