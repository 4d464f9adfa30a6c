#pragma once

#include "games/dozudazodUruzez/dropin/DropinMenu.h"
#include "games/dozudazodUruzez/shell/Dimmer.h"

namespace dozu {

/// Slides the one action sheet in and out over its dimmer, and locks the orientation when it comes.
class DropinHost {
public:
    /// `onTakenDown` runs when the sheet has left the screen.
    DropinHost(DozudazodUruzez& controller, std::function<void()> onTakenDown);

    void show(EventDispatcher& dispatcher, const DropinRow& bottomText, const std::vector<DropinRow>& otherOptions,
              const std::optional<DropinRow>& titleText);
    /// Does nothing while the sheet is off the screen.
    void hide();

    /// True until the slide-out has ended.
    bool isOnScreen() const { return m_dropinMenu->parent() != nullptr; }

private:
    void slideTo(double y, std::function<void()> onFinish);
    void disposeDropInMenu();

    DozudazodUruzez& m_controller;
    std::function<void()> m_onTakenDown;
    std::shared_ptr<DropinMenu> m_dropinMenu;
    std::shared_ptr<Dimmer> m_dimmer = std::make_shared<Dimmer>();
    TapGesture m_dimmerTap;
    Tween m_slide;
};

} // namespace dozu
