#pragma once

#include "games/dozudazodUruzez/ScreenLayers.h"
#include "games/dozudazodUruzez/shell/Dimmer.h"

namespace dozu {

class DozudazodUruzez;

/// What covers a finished game: in portrait the results dialog, in landscape the request to turn the device.
class ResultsOverlay {
public:
    ResultsOverlay(DozudazodUruzez& controller, const ScreenLayers& layers);

    void showTurnRequest();
    void showResults();
    void fadeOut();

private:
    const ScreenLayers& m_layers;
    std::shared_ptr<Dimmer> m_resultsSpr;
    std::shared_ptr<Dimmer> m_resultsSprP;
};

} // namespace dozu
