#pragma once

#include "games/dozudazodUruzez/listScreen/ActionMenu.h"
#include "games/dozudazodUruzez/listScreen/buttons/ABasicButton.h"

namespace dozu {

class ListScreen1;

/// The content of the list screen's top or bottom bar.
class ListBar : public Sprite {
public:
    /// Brings what the bar shows in line with the mode and the stores.
    virtual void refresh() {}

protected:
    static constexpr double bottomHeight = 88;

    ListBar(DozudazodUruzez& controller, ListScreen1& screen);

    static double barWidth();

    /// Puts a button on the bar with its left edge at `x`. `name` tells what it is for.
    template <typename Button>
    void addButton(Button& button, const QString& name, double x, std::function<void()> onTap)
    {
        button.gpuSprite()->setName(name);
        button.gpuSprite()->setX(x);
        addChild(button.gpuSprite());
        m_subscriptions += button.listen(ListButton::interaction, std::move(onTap));
    }

    /// Shows a text on a button of the bottom bar and moves the button to the bar's left or right end.
    static void label(ABasicButton& button, const QString& text, QRgb color, HAlign end);

    DozudazodUruzez& m_controller;
    ListScreen1& m_screen;
    ActionMenu m_menu;
    Subscriptions m_subscriptions;
};

} // namespace dozu
