#include "DozudazodUruzezMain.h"
#include "Figure.h"
#include "dev-backend/DevBackend.h"
#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "support/device/DeviceDriver.h"

namespace dozu {
namespace {

/// The manual clock makes the intro's waits free, so this is the work from the controller's construction on, together
/// with the intro picture and the first reads of the model.
double startUpMilliseconds(Screen screen)
{
    DeviceDriver device({.screen = screen});
    const dev::DevBackend backend;
    const DozudazodUruzezMain app(device.stage(), backend.url());
    return bench::wallMilliseconds([&] { device.advanceUntil([&] { return app.isRunning(); }); });
}

} // namespace

MEASUREMENT(startUp)
{
    bench::report({.name = "Start-up to \"loaded\", phone",
                   .value = startUpMilliseconds(phoneScreen),
                   .unit = "ms",
                   .budget = 500});
    bench::report({.name = "Start-up to \"loaded\", tablet",
                   .value = startUpMilliseconds(tabletScreen),
                   .unit = "ms",
                   .budget = 500});
}

} // namespace dozu
