/*
 * Joins a stage to a desktop window. Pointer events pass through route, which turns window points
 * into stage points with the inverse of stageToWindow and hands them to the touch router; keys and
 * input method events go to the focused field. Pictures go the other way: a drawn frame, an
 * exposure or a resize leads to present, which shows the stage in stageArea. A request to close is
 * only raised as a signal, and the owner then ends things with shutDown or shutDownWithoutDisplay.
 */
#include "platform/host/DeviceWindow.h"

#include "platform/display/Stage.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/StageSurface.h"
#include "platform/overlay/InputField.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QtEvents>

#include <xcb/xcb.h>

#include <array>
#include <cmath>
#include <functional>

namespace dozu {
namespace {

/// A tap on a touchpad is over at once, and the lists would ignore it as a finger that only brushed the screen.
constexpr double shortestClick = 40;
constexpr int mouseFinger = -1;
constexpr double zoomPerWheelNotch = 1.15;
constexpr double largestShareOfScreen = 0.9;
constexpr QSize smallestWindow{160, 160};
// turnDevice steps through this list by index, so each entry must be a quarter turn clockwise from
// the one before.
constexpr std::array clockwise{Orientation::Default, Orientation::RotatedRight, Orientation::UpsideDown,
                               Orientation::RotatedLeft};

double longSideOf(QSizeF size)
{
    return std::max(size.width(), size.height());
}

QStringList localFilesOf(const QMimeData& data)
{
    QStringList addresses;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            addresses += url.toString(QUrl::FullyEncoded);
    }
    return addresses;
}

void updateInputMethod()
{
    // Makes Qt ask for all values again, which arrives as an InputMethodQuery event and is served
    // by answer.
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->setVisible(InputField::focused() != nullptr);
}

/// Qt does not tell a window that the X server has destroyed it, as any other program may have it do.
class DestructionWatch final : public QAbstractNativeEventFilter {
public:
    DestructionWatch(const QWindow& window, std::function<void()> destroyed)
        : m_window(window)
        , m_destroyed(std::move(destroyed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        constexpr std::uint8_t sentByAnotherClient = 0x80;
        // The handle is checked before winId is called further down, because winId would create a
        // native window where there is none.
        if (eventType != "xcb_generic_event_t" || !m_window.handle())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks events that another client sent, so it is masked out before the
        // type is compared.
        if ((event->response_type & ~sentByAnotherClient) == XCB_DESTROY_NOTIFY &&
            static_cast<const xcb_destroy_notify_event_t*>(message)->window == m_window.winId())
            m_destroyed();
        // False lets Qt process the event as well.
        return false;
    }

private:
    const QWindow& m_window;
    std::function<void()> m_destroyed;
};

} // namespace

DeviceWindow::DeviceWindow(Stage& stage, StageSurface& surface)
    : m_stage(stage)
    , m_surface(surface)
    , m_touches(stage)
{
    StageSurface::prepare(*this);
    setMinimumSize(smallestWindow);
    // The stage's size counts as physical pixels here: a long side of 2048 at a device pixel ratio
    // of 2 opens at 1024.
    takeShapeOfStage(longSideOf(stage.size()) / devicePixelRatio(), screen()->availableGeometry().center());

    m_destructionWatch = std::make_unique<DestructionWatch>(*this, [this] {
        // The mark comes before the signal, so that whatever the listeners do, present and
        // shutDown leave the lost window alone.
        m_isDestroyed = true;
        closeRequested.raise();
    });
    m_subscriptions += surface.frameDrawn.listen([this] { present(); });
    m_subscriptions += InputField::caretMoved.listen(updateInputMethod);
    // The long side must be measured before the stage changes. A stage of 1024 by 768 that has
    // turned fits a window of that size only as 576 by 768, so measuring later would shrink the
    // window with each turn.
    m_subscriptions += stage.orientationChanging.listen(
        [this](Orientation) { m_longSideBeforeTurn = longSideOf(stageArea().size()); });
    m_subscriptions += stage.resized.listen([this] {
        // A maximized or full-screen window keeps its size, and the turned stage is fitted into
        // it.
        if (windowStates() == Qt::WindowNoState)
            takeShapeOfStage(m_longSideBeforeTurn, geometry().center());
    });
}

// Defined here because the header only declares the event filter's type, which its unique_ptr must
// know in full to delete it.
DeviceWindow::~DeviceWindow() = default;

void DeviceWindow::openFiles(const QStringList& addresses, const QString& launch)
{
    m_stage.invoke(addresses, launch);
}

void DeviceWindow::comeToFront()
{
    // Raising alone would not bring back a minimized window.
    setWindowStates(windowStates() & ~Qt::WindowMinimized);
    raise();
    requestActivate();
}

void DeviceWindow::shutDown()
{
    // Also when the app is inactive already: a file may have been opened since.
    m_appIsActive = false;
    m_stage.deactivated.raise();
    if (!m_isDestroyed)
        hide();
}

void DeviceWindow::shutDownWithoutDisplay()
{
    // Must precede shutDown, which would otherwise hide the window through the lost connection.
    m_isDestroyed = true;
    GpuContext::abandon();
    shutDown();
}

QRectF DeviceWindow::stageArea() const
{
    const QSize shown = m_stage.size().scaled(size(), Qt::KeepAspectRatio);
    // A window that has the stage's shape but for rounding gets no hairline of surround.
    if (width() - shown.width() <= 2 && height() - shown.height() <= 2)
        return {{}, size()};
    // A stage of 1024 by 768 in a window of 1200 by 768 is centred, with 88 on either side.
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QTransform DeviceWindow::stageToWindow() const
{
    const QRectF area = stageArea();
    // A stage point is scaled first and moved second. The two scales may differ slightly when
    // stageArea has rounded up to the whole window.
    return QTransform::fromTranslate(area.x(), area.y())
        .scale(area.width() / m_stage.size().width(), area.height() / m_stage.size().height());
}

void DeviceWindow::present()
{
    if (isExposed() && !m_isDestroyed)
        m_surface.present(*this, stageArea());
}

void DeviceWindow::takeShapeOfStage(double longSide, QPoint centre)
{
    const QRect desktop = screen()->availableGeometry();
    // On a desktop of 1920 by 1080 the limit is 1728 by 972, and a long side of 1024 narrows it to
    // 1024 by 972. An upright stage of 768 by 1024 then becomes 729 by 972.
    const QSizeF limit = (QSizeF(desktop.size()) * largestShareOfScreen).boundedTo({longSide, longSide});
    QRect place({}, QSizeF(m_stage.size()).scaled(limit, Qt::KeepAspectRatio).toSize());
    place.moveCenter(centre);

    const QRect room = desktop - frameMargins();
    // Keeps the window and its frame on the desktop. The one is added because QRect's right and
    // bottom lie one short of the true edge. The outer max wins when the window is larger than the
    // room, so the top left corner stays visible.
    place.moveTo(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())),
                 std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
    setGeometry(place);
}

bool DeviceWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // Ignoring the event keeps the window open until the owner has shut the app down.
        event->ignore();
        closeRequested.raise();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        followDrag(*static_cast<QDropEvent*>(event));
        return true;
    case QEvent::InputMethod:
        if (InputField* field = InputField::focused())
            field->handleInputMethod(*static_cast<QInputMethodEvent*>(event));
        return true;
    case QEvent::InputMethodQuery:
        answer(*static_cast<QInputMethodQueryEvent*>(event));
        return true;
    default:
        return QWindow::event(event);
    }
}

void DeviceWindow::setAppActive(bool active)
{
    // The state changes before the signal, and a repeated report of the same state raises nothing.
    if (std::exchange(m_appIsActive, active) != active)
        (active ? m_stage.activated : m_stage.deactivated).raise();
}

void DeviceWindow::followMouse(const QMouseEvent& event, Touch::Phase phase)
{
    // Touches already arrive through touchEvent; their mouse echoes would add a second finger.
    // Moves carry no button, so only presses and releases are checked for the left one.
    const bool echoesTouch = event.deviceType() == QInputDevice::DeviceType::TouchScreen;
    if (echoesTouch || (phase != Touch::Phase::Moved && event.button() != Qt::LeftButton))
        return;
    if (phase == Touch::Phase::Began) {
        // A release still held back from the last click has to end that touch before the new one
        // begins.
        liftMouseFinger();
        m_shortestClick.start(shortestClick, [this] { liftMouseFinger(); });
    }
    // A release that comes too soon is kept until the timer runs out, and moves in the meantime
    // are dropped, so the finger is lifted where the button was let go.
    if (phase == Touch::Phase::Ended && m_shortestClick.isRunning())
        m_earlyRelease = event.position();
    else if (!m_earlyRelease)
        route(mouseFinger, phase, event.position());
}

void DeviceWindow::liftMouseFinger()
{
    // The exchange empties the held release, so the timer does nothing after a click that lasted
    // long enough.
    if (const auto point = std::exchange(m_earlyRelease, std::nullopt))
        route(mouseFinger, Touch::Phase::Ended, *point);
}

void DeviceWindow::touchEvent(QTouchEvent* event)
{
    // Qt would make mouse events of a touch that is not accepted.
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        m_touches.cancelAll();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed)
            route(point.id(), Touch::Phase::Began, point.position());
        else if (point.state() == QEventPoint::Updated)
            route(point.id(), Touch::Phase::Moved, point.position());
        else if (point.state() == QEventPoint::Released)
            route(point.id(), Touch::Phase::Ended, point.position());
    }
}

void DeviceWindow::route(int finger, Touch::Phase phase, QPointF windowPoint)
{
    if (phase == Touch::Phase::Began) {
        // Only the beginning must lie on the stage. Moves and releases outside it still pass, so
        // that a drag which leaves the stage can end.
        if (!stageArea().contains(windowPoint))
            return;
        // Not every desktop gives a window the focus before its first click.
        setAppActive(true);
    }
    m_touches.route({finger, phase, stageToWindow().inverted().map(windowPoint)});
}

void DeviceWindow::wheelEvent(QWheelEvent* event)
{
    // An angle of 240 is two notches and zooms by 1.15 * 1.15 = 1.3225 about the pointer; purely
    // horizontal scrolling gives zero and is skipped.
    const double notches = event->angleDelta().y() / static_cast<double>(QWheelEvent::DefaultDeltasPerStep);
    if (notches != 0)
        m_touches.zoom(stageToWindow().inverted().map(event->position()), std::pow(zoomPerWheelNotch, notches));
}

void DeviceWindow::keyPressEvent(QKeyEvent* event)
{
    const bool isArrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    // A focused field gets every key, so Ctrl with an arrow turns the device only when none has
    // the focus. Holding the keys down turns it once.
    if (InputField* field = InputField::focused())
        field->handleKey(*event);
    else if (isArrow && event->modifiers().testFlag(Qt::ControlModifier) && !event->isAutoRepeat())
        turnDevice(event->key() == Qt::Key_Right ? 1 : -1);
}

void DeviceWindow::turnDevice(int quarterTurnsClockwise)
{
    const auto held = std::ranges::find(clockwise, m_stage.heldOrientation()) - clockwise.begin();
    // Adding the length keeps the index from going negative: from Default, one turn back gives (0
    // + 4 - 1) % 4 = 3, which is RotatedLeft.
    m_stage.holdDevice(clockwise.at((held + std::ssize(clockwise) + quarterTurnsClockwise) % std::ssize(clockwise)));
}

void DeviceWindow::followDrag(QDropEvent& event)
{
    const QStringList addresses = localFilesOf(*event.mimeData());
    // Accepting a move would have the file manager delete the file.
    event.setDropAction(Qt::CopyAction);
    // The action is read back because Qt may settle on another one when the source does not offer
    // a copy; such a drag is refused.
    event.setAccepted(!addresses.isEmpty() && event.dropAction() == Qt::CopyAction);
    if (event.type() == QEvent::Drop && event.isAccepted()) {
        comeToFront();
        openFiles(addresses);
    }
}

void DeviceWindow::answer(QInputMethodQueryEvent& event) const
{
    const InputField* field = InputField::focused();
    // Without a focused field this is the only answer given, and it switches text input off.
    event.setValue(Qt::ImEnabled, field != nullptr);
    if (!field)
        return;
    for (const auto query :
         {Qt::ImHints, Qt::ImSurroundingText, Qt::ImCurrentSelection, Qt::ImCursorPosition, Qt::ImAnchorPosition})
        event.setValue(query, field->inputMethodValue(query));
    // The field gives the caret in stage coordinates, while the input method places its popups by
    // window coordinates.
    event.setValue(Qt::ImCursorRectangle,
                   stageToWindow().mapRect(field->inputMethodValue(Qt::ImCursorRectangle).toRectF()));
}

} // namespace dozu
