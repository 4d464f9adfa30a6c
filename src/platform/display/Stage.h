#pragma once

#include "platform/device/HandedFiles.h"
#include "platform/display/Sprite.h"

#include <QRgb>
#include <QSize>
#include <QStringList>

#include <deque>

namespace dozu {

enum class Orientation { Default, UpsideDown, RotatedRight, RotatedLeft };
enum class AspectRatio { Portrait, Landscape, Any };

/// The device's screen, in its default (portrait) orientation.
struct Screen {
    QSize pixels;
    double dpi = 0;
};

/// The root of the display tree, one unit to a device pixel, and the source of the runtime's events. The host makes
/// it and feeds it.
class Stage : public Sprite {
public:
    explicit Stage(Screen screen);
    ~Stage() override;

    const Screen& screen() const { return m_screen; }
    /// The screen's size as it is turned now.
    QSize size() const;
    bool isPortrait() const { return size().width() < size().height(); }
    Orientation orientation() const { return m_orientation; }

    /// Locks or frees the orientation. When that makes the stage turn, it does so in a later turn of the event loop.
    void setAspectRatio(AspectRatio ratio);
    AspectRatio aspectRatio() const { return m_aspectRatio; }

    QRgb color() const { return m_color; }
    void setColor(QRgb color);

    /// The stage itself takes the touches that nothing on it takes.
    DisplayObject* hitTest(QPointF point) override;

    /// Each file opened with the app is an event of its own, in the order in which they came. A listener that comes
    /// while none listens is handed, in a later turn, every file still recorded in `HandedFiles`, also those of
    /// earlier runs: the app forgets a file there once it is done with it.
    Subscription onInvoke(std::function<void(const HandedFiles::File& file)> handler);

    /// A turn raises these three in this order; the size changes after the first.
    Signal<Orientation> orientationChanging;
    Signal<> resized;
    Signal<> orientationChanged;

    Signal<> activated;
    Signal<> deactivated;

    /// The GPU context was lost and a new one stands in its place.
    Signal<> contextRestored;

    // What the host reports.

    /// The user holds the device this way; the stage follows as far as the lock allows.
    void holdDevice(Orientation orientation);
    Orientation heldOrientation() const { return m_held; }
    /// Records each argument as a handed file before anything else is done with it. A launch that is named hands each
    /// of its files over once, however often it tries and however often it names the file: one that an earlier run
    /// recorded comes with the recorded files. Files of no named launch, such as those dropped on the window, come
    /// each time.
    void invoke(const QStringList& arguments, const QString& launch = {});

    /// Whether anything visible has changed since the last call.
    bool takeChanged() { return std::exchange(m_changed, false); }

private:
    friend class DisplayObject;

    bool allows(Orientation orientation) const;
    Orientation wantedOrientation() const;
    void followDevice();
    void deliverInvocations();

    Screen m_screen;
    Orientation m_orientation = Orientation::Default;
    Orientation m_held = Orientation::Default;
    Orientation m_lastSide = Orientation::RotatedRight;
    AspectRatio m_aspectRatio = AspectRatio::Any;
    QRgb m_color = 0xFFFFFF;
    bool m_changed = true;
    Signal<const HandedFiles::File&> m_invoked;
    HandedFiles m_handedFiles;
    std::deque<HandedFiles::File> m_heldInvocations;
    Subscription m_pendingTurn;
    Subscription m_pendingInvocations;
};

} // namespace dozu
