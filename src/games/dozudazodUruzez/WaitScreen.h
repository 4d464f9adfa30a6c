#pragma once

#include "games/dozudazodUruzez/ScreenLayers.h"
#include "games/dozudazodUruzez/shell/Dimmer.h"
#include "platform/time/Timer.h"

namespace dozu {

/// The veil with the sand clock, behind which a game is built and shown.
class WaitScreen {
public:
    explicit WaitScreen(const ScreenLayers& layers);

    /// Darkens the screen, runs `init`, later `caller`, and then clears again. It replaces a wait under way. `caller`
    /// comes at the first look, every 777 ms, that finds the build over, as `setFadeEnd` tells from within `init` or
    /// after it.
    void showWaitScreen(std::function<void()> init, std::function<void()> caller);
    void setFadeEnd() { m_fadeEnd = true; }
    /// Forgets the steps that have not run yet.
    void dropSteps();
    /// Drops the steps and clears the screen.
    void dismiss();

    /// Has the next wait darken on from this opacity.
    void startFrom(double alpha);

private:
    const ScreenLayers& m_layers;
    std::shared_ptr<Dimmer> m_faderSprH = std::make_shared<Dimmer>();
    std::shared_ptr<Dimmer> m_faderSprP = std::make_shared<Dimmer>();
    Timer m_buildTimer;
    Timer m_faderTimer;
    bool m_fadeEnd = false;
};

} // namespace dozu
