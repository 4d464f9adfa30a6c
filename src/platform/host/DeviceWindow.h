#pragma once

#include "platform/events/Signal.h"
#include "platform/gestures/TouchRouter.h"
#include "platform/time/Timer.h"

#include <QWindow>

#include <memory>

class QAbstractNativeEventFilter;
class QDropEvent;
class QInputMethodQueryEvent;

namespace dozu {

class StageSurface;

/// The window that plays the device. It shows the stage scaled to fit, takes the stage's shape when that turns, and
/// makes touches, text input and the runtime's events of what the desktop sends.
class DeviceWindow : public QWindow {
public:
    DeviceWindow(Stage& stage, StageSurface& surface);
    ~DeviceWindow() override;

    /// Hands the files to the stage, as a launch of that id where one is named.
    void openFiles(const QStringList& addresses, const QString& launch = {});
    void comeToFront();
    /// Deactivates the app and leaves the screen.
    void shutDown();
    /// Deactivates the app once the connection to the display is gone, without a word to the display.
    void shutDownWithoutDisplay();

    /// The user wants to close the window, which stays open for its owner to end it, or another program has destroyed
    /// it. Either way the owner ends the app.
    Signal<> closeRequested;

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent*) override { present(); }
    void resizeEvent(QResizeEvent*) override { present(); }
    void focusInEvent(QFocusEvent*) override { setAppActive(true); }
    void focusOutEvent(QFocusEvent*) override { setAppActive(false); }
    void mousePressEvent(QMouseEvent* event) override { followMouse(*event, Touch::Phase::Began); }
    void mouseMoveEvent(QMouseEvent* event) override { followMouse(*event, Touch::Phase::Moved); }
    void mouseReleaseEvent(QMouseEvent* event) override { followMouse(*event, Touch::Phase::Ended); }
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Where the stage is shown in the window.
    QRectF stageArea() const;
    QTransform stageToWindow() const;
    void present();
    void takeShapeOfStage(double longSide, QPoint centre);
    void setAppActive(bool active);
    void followMouse(const QMouseEvent& event, Touch::Phase phase);
    void liftMouseFinger();
    void route(int finger, Touch::Phase phase, QPointF windowPoint);
    void turnDevice(int quarterTurnsClockwise);
    void followDrag(QDropEvent& event);
    void answer(QInputMethodQueryEvent& event) const;

    Stage& m_stage;
    StageSurface& m_surface;
    TouchRouter m_touches;
    bool m_appIsActive = true;
    double m_longSideBeforeTurn = 0;
    Timer m_shortestClick;
    std::optional<QPointF> m_earlyRelease;
    /// Set once the window, or the whole display, is gone behind Qt's back.
    bool m_isDestroyed = false;
    std::unique_ptr<QAbstractNativeEventFilter> m_destructionWatch;
    Subscriptions m_subscriptions;
};

} // namespace dozu
