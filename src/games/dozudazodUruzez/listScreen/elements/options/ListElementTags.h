#pragma once

#include "games/dozudazodUruzez/listScreen/elements/options/SettingsLine.h"

namespace dozu {

class TagButton;

/// A setting that is made with check boxes, each of which writes at the tap.
class ListElementTags : public SettingsLine {
public:
    /// In the order of the titles in "optionsThird".
    enum class Type { Unrated, Difficulties, Types, Landscape, Clues, Solving, Keyboard, SquareStyle, Facebook };

    explicit ListElementTags(Type type);

    void setmeup(double width, std::shared_ptr<AOptionsObject> options) override;

private:
    /// In two columns, or in one when a label needs it. Returns the bottom of the last line.
    double placeButtons();
    void showSetting();

    Type m_type;
    std::shared_ptr<AOptionsObject> m_options;
    std::vector<std::shared_ptr<TagButton>> m_buttons;
    Subscriptions m_taps;
};

} // namespace dozu
