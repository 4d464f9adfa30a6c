#pragma once

#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/gestures/TouchRouter.h"
#include "platform/gpu/StageSurface.h"
#include "platform/time/Clock.h"
#include "support/device/ScriptedSocial.h"
#include "support/device/TurnTimer.h"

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
    /// The device's own, so that no other program on the display comes between a copy and a paste.
    Clipboard& clipboard() const { return m_device.clipboard(); }

    /// Lets time pass frame by frame, and settles between the frames.
    void advance(double milliseconds);
    void advanceFrames(int count = 1);
    /// Advances until `done` holds; false when it still does not after the limit.
    bool advanceUntil(const std::function<bool()>& done, double limitMilliseconds = 10'000);

    /// Waits, with the clock standing still, for every posted task, statement, request and decoding.
    void settle();
    /// Turns the event loop, with the clock standing still, until `done` holds; false when `limit` passed first.
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
    /// While off, settling gives outstanding work only a moment, so that time can pass during a stalled request.
    void setWaitsForWork(bool waits) { m_waitsForWork = waits; }
    /// The longest turns of the event loop since they were last taken; a touch, a key, a frame, any other change of
    /// the device and each `call` count as turns of their own, as they would on a device.
    TurnTimer::Longest takeLongestTurns() { return m_turns.takeLongest(); }

    QImage screenshot() { return m_surface.screenshot(); }

    // Each of these settles afterwards.

    /// Calls into the app past the input path, as one turn of its own, as a touch is.
    void call(const std::function<void()>& work);
    void turn(Orientation orientation);
    void loseContext();
    void activate();
    void deactivate();
    void openFile(const QString& path);

    struct Interruption {
        const char* name;
        std::function<void()> happen;
    };
    /// The ways in which the device takes every finger away without lifting it: leaving the app and coming back, and
    /// turning the device upside down and back.
    std::vector<Interruption> interruptions();

    // Fingers, in stage pixels. These three take no time; the gestures below are made of them.

    void press(QPointF point, int finger = 0);
    void move(QPointF point, int finger = 0);
    /// Lifts the finger where it is.
    void release(int finger = 0);

    /// Rests for 60 ms, as a quick finger does. No time passes after the release.
    void tap(QPointF point);
    /// Taps the object's centre, and so whatever is on top there. Throws when that is not on the screen.
    void tap(const DisplayObject& object);
    void hold(QPointF point, double milliseconds);
    /// Comes to rest before the release, so that nothing glides on. Recognisers report the way less the `slop`.
    void drag(QPointF from, QPointF to, double milliseconds = 300);
    /// Releases at full speed.
    void fling(QPointF from, QPointF to, double milliseconds = 100);
    /// Two fingers side by side go from one distance apart to another.
    void pinch(QPointF centre, double fromDistance, double toDistance, double milliseconds = 300);
    /// One turn of the mouse wheel, with the pause that ends it.
    void wheel(QPointF centre, double factor);

    double slop() const { return m_touches.slop(); }
    static QPointF centreOf(const DisplayObject& object) { return object.boundsIn(nullptr).center(); }

    // The keyboard writes into the focused input field; both throw when there is none.

    /// One key for each character; "\n" is Return.
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

private:
    /// Calls `step` once a frame with a progress that rises to 1.
    void animate(double milliseconds, const std::function<void(double progress)>& step);
    void slide(QPointF from, QPointF to, double milliseconds);

    std::optional<QTemporaryDir> m_temporaryFolder;
    ManualClock m_clock;
    Device m_device;
    std::shared_ptr<Stage> m_stage;
    StageSurface m_surface;
    TouchRouter m_touches{*m_stage};
    std::map<int, QPointF> m_fingers;
    bool m_waitsForWork = true;
    TurnTimer m_turns;
};

} // namespace dozu
