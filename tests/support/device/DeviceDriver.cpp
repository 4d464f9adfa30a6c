/*
 * Drives a stage that has no window: touches go through the TouchRouter, keys to the focused
 * InputField and device events to the stage, while the manual clock moves only in `advance`. Most
 * input goes through `call`, which times it as one turn and then settles the event loop, so that
 * its consequences are done before the next step. Gestures are sequences of `press`, `move` and
 * `release` with `advance` between them, and `m_fingers` remembers where each finger is down.
 */
#include "support/device/DeviceDriver.h"

#include "platform/events/EventLoop.h"
#include "platform/events/Lifetime.h"
#include "platform/overlay/InputField.h"
#include "platform/time/Frames.h"
#include "support/device/HeldClipboard.h"

#include <QKeyEvent>
#include <QUrl>

#include <stdexcept>

namespace dozu {
namespace {

constexpr double frameMilliseconds = 1000.0 / Frames::perSecond;
constexpr std::chrono::milliseconds moment{1};
constexpr double tapMilliseconds = 60;
constexpr double restMilliseconds = 250;

} // namespace

// The temporary folder is declared ahead of the device, so `emplace` fills an optional that
// already exists, and the folder is removed only after the device has been destroyed.
DeviceDriver::DeviceDriver(DeviceOptions options)
    : m_clock(options.epochMilliseconds)
    , m_device({options.dataFolder ? *options.dataFolder : m_temporaryFolder.emplace().path(), options.languageCode,
                std::make_unique<ScriptedSocial>(), std::make_unique<HeldClipboard>()})
    , m_stage(std::make_shared<Stage>(options.screen))
    , m_surface(*m_stage)
{
    m_surface.setDrawsEveryFrame(false);
}

DeviceDriver::~DeviceDriver()
{
    // The children go first, while the clock, the device and the surface still exist and before
    // the class-wide state is shut down.
    m_stage->removeChildren();
    shutDownClassWideState();
}

void DeviceDriver::advance(double milliseconds)
{
    // Work that is already posted runs before the clock moves, so it still sees the old time.
    settle();
    // The last step is cut to what is left, so the clock moves by exactly the time asked: two and
    // a half frames become two whole steps and a half one. Zero or less only settles.
    for (double left = milliseconds; left > 0; left -= frameMilliseconds) {
        m_turns.time([&] { m_clock.advance(std::min(left, frameMilliseconds)); });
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
    // `done` is asked before the limit is checked, so a condition that already holds costs no
    // time, and one that comes true in the very last frame still counts.
    for (double passed = 0; !done(); passed += frameMilliseconds) {
        if (passed >= limitMilliseconds)
            return false;
        advanceFrames();
    }
    return true;
}

void DeviceDriver::settle()
{
    // Only a loop that hangs takes this long: the largest grid's work under the sanitizers, on a machine loaded by ten
    // copies of its test beside the suite and short of memory, has taken over a minute.
    constexpr std::chrono::seconds patience{180};
    // The result is ignored here: after a millisecond, work may still be outstanding, and it goes
    // on during later turns.
    if (!m_waitsForWork)
        m_turns.runUntil(EventLoop::isSettled, moment);
    else if (!m_turns.runUntil(EventLoop::isSettled, patience))
        throw std::runtime_error("The event loop does not settle");
}

bool DeviceDriver::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    return m_turns.runUntil(done, limit);
}

void DeviceDriver::call(const std::function<void()>& work)
{
    m_turns.time(work);
    settle();
}

void DeviceDriver::turn(Orientation orientation)
{
    call([&] { m_stage->holdDevice(orientation); });
}

void DeviceDriver::loseContext()
{
    call([this] { m_surface.loseContext(); });
}

void DeviceDriver::activate()
{
    call([this] { m_stage->activated.raise(); });
}

void DeviceDriver::deactivate()
{
    call([this] { m_stage->deactivated.raise(); });
}

std::vector<DeviceDriver::Interruption> DeviceDriver::interruptions()
{
    // The actions capture this driver, so they must not outlive it. They leave `m_fingers` alone,
    // so a finger that was down can still be released afterwards.
    return {{"leaving the app",
             [this] {
                 deactivate();
                 activate();
             }},
            {"turning the device", [this] {
                 turn(Orientation::UpsideDown);
                 turn(Orientation::Default);
             }}};
}

void DeviceDriver::openFile(const QString& path)
{
    call([&] { m_stage->invoke({QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)}); });
}

void DeviceDriver::press(QPointF point, int finger)
{
    m_fingers[finger] = point;
    call([&] { m_touches.route({finger, Touch::Phase::Began, point}); });
}

void DeviceDriver::move(QPointF point, int finger)
{
    // `at` throws `std::out_of_range` for a finger that is not down, here as in `release`.
    m_fingers.at(finger) = point;
    call([&] { m_touches.route({finger, Touch::Phase::Moved, point}); });
}

void DeviceDriver::release(int finger)
{
    // The end of a touch needs the finger's last position, so the entry is erased only after
    // routing.
    call([&] { m_touches.route({finger, Touch::Phase::Ended, m_fingers.at(finger)}); });
    m_fingers.erase(finger);
}

void DeviceDriver::tap(QPointF point)
{
    hold(point, tapMilliseconds);
}

void DeviceDriver::tap(const DisplayObject& object)
{
    // Only the centre has to lie on the stage, so an object that is partly scrolled out of view
    // can still be tapped.
    if (!object.stage() || !QRectF({}, m_stage->size()).contains(centreOf(object)))
        throw std::logic_error("The object to tap is not on the screen");
    tap(centreOf(object));
}

void DeviceDriver::hold(QPointF point, double milliseconds)
{
    press(point);
    advance(milliseconds);
    release();
}

void DeviceDriver::drag(QPointF from, QPointF to, double milliseconds)
{
    slide(from, to, milliseconds);
    // The finger stays down and still for this time. `fling` leaves the rest out, so its release
    // comes just one frame after its last move.
    advance(restMilliseconds);
    release();
}

void DeviceDriver::fling(QPointF from, QPointF to, double milliseconds)
{
    slide(from, to, milliseconds);
    release();
}

void DeviceDriver::pinch(QPointF centre, double fromDistance, double toDistance, double milliseconds)
{
    press(centre - QPointF(fromDistance / 2, 0), 0);
    press(centre + QPointF(fromDistance / 2, 0), 1);
    // Both fingers move before the frame advances. From a distance of 100 to 200, they start 50
    // from the centre, are 75 away halfway through and end 100 away.
    animate(milliseconds, [&](double progress) {
        const QPointF reach(std::lerp(fromDistance, toDistance, progress) / 2, 0);
        move(centre - reach, 0);
        move(centre + reach, 1);
    });
    advance(restMilliseconds);
    release(1);
    release(0);
}

void DeviceDriver::wheel(QPointF centre, double factor)
{
    // No settling is needed here, since `advance` settles before it moves the clock.
    m_turns.time([&] { m_touches.zoom(centre, factor); });
    advance(restMilliseconds);
}

void DeviceDriver::type(const QString& text)
{
    // Going by code points keeps a character that takes two UTF-16 units, such as an emoji,
    // together as one key press.
    for (const char32_t character : text.toUcs4())
        key(character == '\n' ? Qt::Key_Return : Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
}

void DeviceDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The focus is looked up anew for each key, so `type` throws midway when one of its characters
    // takes the focus away.
    if (!InputField::focused())
        throw std::logic_error("No input field has the focus");
    call([&] { InputField::focused()->handleKey(QKeyEvent(QEvent::KeyPress, key, modifiers, text)); });
}

void DeviceDriver::animate(double milliseconds, const std::function<void(double progress)>& step)
{
    // At least one frame runs, so even a duration of 0 ends with a progress of exactly 1. Four
    // frames give 0.25, 0.5, 0.75 and 1; 0 is never passed, as `slide` and `pinch` have already
    // pressed at the start.
    const int frames = std::max(1, qRound(milliseconds / frameMilliseconds));
    for (int frame = 1; frame <= frames; ++frame) {
        step(static_cast<double>(frame) / frames);
        advanceFrames();
    }
}

void DeviceDriver::slide(QPointF from, QPointF to, double milliseconds)
{
    press(from);
    animate(milliseconds, [&](double progress) { move(from + (to - from) * progress); });
}

} // namespace dozu
