#pragma once

#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/gpu/StageSurface.h"
#include "platform/time/Clock.h"
#include "support/device/ScriptedSocial.h"

#include <QTemporaryDir>

namespace dozu {

inline constexpr Screen phoneScreen{{1080, 1920}, 480};
inline constexpr Screen tabletScreen{{1536, 2048}, 264};

struct DeviceOptions {
    Screen screen = phoneScreen;
    std::optional<QString> languageCode = "en";
    /// A temporary folder when absent.
    std::optional<QString> dataFolder;
    /// What the clock shows at first: 15 January 2024, noon UTC.
    double epochMilliseconds = 1'705'320'000'000;
};

/// A device without a window, on real OpenGL and with a manual clock. Class-wide state ends with it.
class DeviceDriver {
public:
    explicit DeviceDriver(DeviceOptions options = {});
    ~DeviceDriver();

    Stage& stage() { return *m_stage; }
    /// It draws only for a screenshot, so that long waits are cheap, until it is told to draw every frame.
    StageSurface& surface() { return m_surface; }
    const QString& dataFolder() const { return m_device.dataFolder(); }
    ScriptedSocial& social() const { return static_cast<ScriptedSocial&>(m_device.social()); }

    /// Lets time pass frame by frame, and settles between the frames.
    void advance(double milliseconds);
    void advanceFrames(int count = 1);
    /// Advances until `done` holds; false when it still does not after the limit.
    bool advanceUntil(const std::function<bool()>& done, double limitMilliseconds = 10'000);

    /// Waits, with the clock standing still, for every posted task, statement, request and decoding.
    void settle();
    /// While off, settling gives outstanding work only a moment, so that time can pass during a stalled request.
    void setWaitsForWork(bool waits) { m_waitsForWork = waits; }

    QImage screenshot() { return m_surface.screenshot(); }

    // Each of these settles afterwards.

    void turn(Orientation orientation);
    void loseContext();
    void activate();
    void deactivate();

private:
    std::optional<QTemporaryDir> m_temporaryFolder;
    ManualClock m_clock;
    Device m_device;
    std::shared_ptr<Stage> m_stage;
    StageSurface m_surface;
    bool m_waitsForWork = true;
};

} // namespace dozu
