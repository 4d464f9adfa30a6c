#include "support/device/DeviceDriver.h"

#include "platform/events/EventLoop.h"
#include "platform/events/Lifetime.h"
#include "platform/time/Frames.h"

#include <stdexcept>

namespace dozu {
namespace {

constexpr double frameMilliseconds = 1000.0 / Frames::perSecond;
constexpr std::chrono::milliseconds moment{1};

} // namespace

DeviceDriver::DeviceDriver(DeviceOptions options)
    : m_clock(options.epochMilliseconds)
    , m_device({options.dataFolder ? *options.dataFolder : m_temporaryFolder.emplace().path(), options.languageCode,
                std::make_unique<ScriptedSocial>()})
    , m_stage(std::make_shared<Stage>(options.screen))
    , m_surface(*m_stage)
{
    m_surface.setDrawsEveryFrame(false);
}

DeviceDriver::~DeviceDriver()
{
    m_stage->removeChildren();
    shutDownClassWideState();
}

void DeviceDriver::advance(double milliseconds)
{
    settle();
    for (double left = milliseconds; left > 0; left -= frameMilliseconds) {
        m_clock.advance(std::min(left, frameMilliseconds));
        settle();
    }
}

void DeviceDriver::advanceFrames(int count)
{
    advance(count * frameMilliseconds);
}

bool DeviceDriver::advanceUntil(const std::function<bool()>& done, double limitMilliseconds)
{
    settle();
    for (double passed = 0; !done(); passed += frameMilliseconds) {
        if (passed >= limitMilliseconds)
            return false;
        advanceFrames();
    }
    return true;
}

void DeviceDriver::settle()
{
    if (!m_waitsForWork)
        EventLoop::settle(moment);
    else if (!EventLoop::settle())
        throw std::runtime_error("The event loop does not settle");
}

void DeviceDriver::turn(Orientation orientation)
{
    m_stage->holdDevice(orientation);
    settle();
}

void DeviceDriver::loseContext()
{
    m_surface.loseContext();
    settle();
}

void DeviceDriver::activate()
{
    m_stage->activated.raise();
    settle();
}

void DeviceDriver::deactivate()
{
    m_stage->deactivated.raise();
    settle();
}

} // namespace dozu
