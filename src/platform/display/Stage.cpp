#include "platform/display/Stage.h"

#include "platform/events/EventLoop.h"

namespace dozu {
namespace {

bool isSideways(Orientation orientation)
{
    return orientation == Orientation::RotatedRight || orientation == Orientation::RotatedLeft;
}

} // namespace

Stage::Stage(Screen screen)
    : m_screen(screen)
{
    m_isStage = true;
}

Stage::~Stage()
{
    m_isStage = false;
}

QSize Stage::size() const
{
    return isSideways(m_orientation) ? m_screen.pixels.transposed() : m_screen.pixels;
}

void Stage::setAspectRatio(AspectRatio ratio)
{
    m_aspectRatio = ratio;
    m_pendingTurn = EventLoop::post([this] { followDevice(); });
}

void Stage::setColor(QRgb color)
{
    if (std::exchange(m_color, color) != color)
        invalidate();
}

DisplayObject* Stage::hitTest(QPointF point)
{
    DisplayObject* target = Sprite::hitTest(point);
    return target ? target : this;
}

Subscription Stage::onInvoke(std::function<void(const QStringList&)> handler)
{
    if (!m_heldInvocations.isEmpty())
        m_pendingInvocations = EventLoop::post([this] { deliverInvocations(); });
    return m_invoked.listen(std::move(handler));
}

void Stage::holdDevice(Orientation orientation)
{
    m_held = orientation;
    if (isSideways(orientation))
        m_lastSide = orientation;
    followDevice();
}

void Stage::invoke(const QStringList& arguments)
{
    m_heldInvocations.append(arguments);
    if (!m_pendingInvocations.isActive())
        deliverInvocations();
}

bool Stage::allows(Orientation orientation) const
{
    return m_aspectRatio == AspectRatio::Any || isSideways(orientation) == (m_aspectRatio == AspectRatio::Landscape);
}

Orientation Stage::wantedOrientation() const
{
    if (allows(m_held))
        return m_held;
    if (allows(m_orientation))
        return m_orientation;
    return m_aspectRatio == AspectRatio::Landscape ? m_lastSide : Orientation::Default;
}

void Stage::followDevice()
{
    const Orientation wanted = wantedOrientation();
    if (wanted == m_orientation)
        return;
    orientationChanging.raise(wanted);
    m_orientation = wanted;
    invalidate();
    resized.raise();
    orientationChanged.raise();
}

void Stage::deliverInvocations()
{
    while (!m_heldInvocations.isEmpty() && m_invoked.hasListeners())
        m_invoked.raise(m_heldInvocations.takeFirst());
}

} // namespace dozu
