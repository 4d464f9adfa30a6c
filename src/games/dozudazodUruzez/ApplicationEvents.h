#pragma once

#include "games/dozudazodUruzez/GameScreen.h"
#include "platform/time/Timer.h"

namespace dozu {

/// Answers what the runtime reports to the running app: a turn of the device and a new GPU context.
class ApplicationEvents {
public:
    ApplicationEvents(DozudazodUruzez& controller, GameScreen& screen, const ScreenLayers& layers);

private:
    void onOrientationChanging();
    void contextCreate();
    void redrawBoard();

    DozudazodUruzez& m_controller;
    GameScreen& m_screen;
    const ScreenLayers& m_layers;
    bool m_isPortraitViewOld;
    Timer m_redrawTimer;
    Subscriptions m_subscriptions;
};

} // namespace dozu
