#pragma once

#include "games/dozudazodUruzez/listScreen/elements/ListElementUpper.h"

namespace dozu {

class ListElementSlider;
class SettingsLine;

/// A row of the settings: the line that its row number stands for. Check boxes take their taps themselves; a
/// horizontal drag anywhere on the row moves its slider.
class ListElementBasicOptions : public ListElementUpper {
public:
    double height() const override;

    bool isTransforming() const override;
    void onTransform(const TransformGesture::Step& step) override;
    void untransform(bool reset) override;

private:
    /// Once the row is laid out, only `RowUpdate::Light` has it read the settings again.
    void layOut(RowUpdate casee) override;
    void makeLine();

    std::shared_ptr<SettingsLine> m_line;
    /// The line, when it is a slider.
    std::shared_ptr<ListElementSlider> m_slider;
};

} // namespace dozu
