/*
 * Keeps the stage's orientation in step with how the device is held and with the aspect ratio
 * lock, and hands opened files to listeners. Both the host's report and a new lock end in the same
 * turn routine, which picks an orientation and raises the turn signals only when it differs from
 * the present one. Opened files wait in one queue, which is drained only while someone listens.
 */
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
    // Runs before the base class releases the children, so none of them finds a stage marked as
    // such while it is torn down.
    m_isStage = false;
}

QSize Stage::size() const
{
    // A screen of 1080 by 1920 pixels gives 1920 by 1080 when rotated to either side.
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

Subscription Stage::onInvoke(std::function<void(const HandedFiles::File&)> handler)
{
    if (!m_invoked.hasListeners()) {
        // A file that could not be recorded is still held.
        const std::vector<HandedFiles::File> recorded = m_handedFiles.all();
        // A held file that is also recorded would otherwise be delivered twice.
        std::erase_if(m_heldInvocations, [&](const HandedFiles::File& held) {
            return std::ranges::find(recorded, held.id, &HandedFiles::File::id) != recorded.end();
        });
        m_heldInvocations.insert(m_heldInvocations.begin(), recorded.begin(), recorded.end());
    }
    // Posted, not called, so that the caller has its subscription before the first file arrives.
    if (!m_heldInvocations.empty())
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

void Stage::invoke(const QStringList& arguments, const QString& launch)
{
    for (const HandedFiles::File& file : m_handedFiles.addAll(arguments, launch))
        m_heldInvocations.push_back(file);
    // While a delivery is pending, new files only join the queue, behind the older ones.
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
    // Reached when the lock rules out both the held and the present orientation: with Landscape
    // and an upright device, the side last held, at first RotatedRight.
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
    while (!m_heldInvocations.empty() && m_invoked.hasListeners()) {
        const HandedFiles::File file = m_heldInvocations.front();
        // Taken off before the listeners run, since one may call back into here through invoke and
        // would deliver it again.
        m_heldInvocations.pop_front();
        m_invoked.raise(file);
    }
}

} // namespace dozu
