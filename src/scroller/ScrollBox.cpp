/*
 * Holds the exact scroll position, which m_motion reads and writes through moveTo, and hands it to
 * the renderer, which rounds it. Each frame, step advances the motion, tells m_press how far the
 * content went, applies the limits, draws, and moves the indicator. Touches arrive through two
 * gestures: the tap gesture finds the slot and feeds m_press, while the transform gesture drags
 * either the list or, sideways, the touched row. Long glides run on m_jumpTimer, which a drag
 * stops.
 */
#include "scroller/ScrollBox.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/backend/BackendEvent.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <cmath>

namespace dozu {
namespace {

constexpr double friction = 0.92;
constexpr QRgb backdropColor = 0x2C3E50;
constexpr double backdropOpacity = 0.14;
constexpr double heldPosition = -DragElement::dragTrigger;

/// A glide across more windows than this leaves out the middle of its way.
constexpr double longestGlide = 3;
constexpr double jumpPause = 10;
constexpr double runUpTime = 200;

constexpr double indicatorOpacity = 0.42;
constexpr double shortestIndicator = 30;

struct IndicatorLook {
    const char* picture;
    double fromRight;
    double trackMargin;
};

constexpr IndicatorLook indicatorLook(bool isBasic)
{
    return isBasic ? IndicatorLook{"vertScroll2_mc", 13, 5} : IndicatorLook{"vertScroll_mc", 14, 60};
}

bool isSideways(QPointF offset)
{
    // An offset of (30, 10) is sideways; (30, 15) is not, since 30 is not more than twice 15.
    return std::abs(offset.x()) > 2 * std::abs(offset.y());
}

} // namespace

ScrollBox::ScrollBox(DozudazodUruzez& controller, const ListSetup& setup)
    : m_isBasic(setup.isBasic)
    , m_renderer(std::make_shared<RowRenderer>(controller, setup))
    , m_motion([this] { return m_position; }, [this](double position) { moveTo(position); })
    , m_tap(*this, {.onPossible = [this](QPointF location) { touchDown(location); },
                    .onRecognized = [this](QPointF) { m_press.tapped(); },
                    .onFailed = [this] { m_press.failed(); }})
    , m_transform(*this, {.onStep = [this](const TransformGesture::Step& step) { drag(step); },
                          .onEnd = [this](TransformGesture::Outcome outcome) { endDrag(outcome); }})
{
    if (m_isBasic)
        add<Quad>(width(), height(), backdropColor)->setAlpha(backdropOpacity);
    addChild(m_renderer);
    auto bar = std::make_shared<Image>(AssetsPooler::giveMeTexture(indicatorLook(m_isBasic).picture, "basics"));
    m_indicator = add<ScrollIndicator>(std::move(bar), Qt::Vertical, indicatorOpacity, shortestIndicator);
    setClipRect(QRectF({}, setup.window));
    m_motion.setFriction(friction);

    m_subscriptions += onFrame([this] { step(); });
    m_subscriptions += onRemovedFromStage([this] { m_press.cancel(); });
    for (const QString& event : {BackendEvent::loadedRecent, BackendEvent::puzzlesUpdated})
        m_subscriptions += controller.backendHandler().listen(event, [this] { endDownload(); });
}

DisplayObject* ScrollBox::hitTest(QPointF point)
{
    // The gaps above and below the rows drag the list too.
    DisplayObject* hit = Sprite::hitTest(point);
    return !hit && clipRect()->contains(point) ? this : hit;
}

void ScrollBox::reinit(int elementsNo, Rebuild rebuild)
{
    // Comes before the renderer's reinit, while a pressed slot is still bound to the row that it
    // has to release. m_touchedSlot is dropped as well, since its slot may serve another row
    // afterwards.
    m_press.cancel();
    m_touchedSlot = nullptr;
    const double centred = m_renderer->reinit(elementsNo, rebuild.noInvalidate);
    if (rebuild.maintainScroll) {
        // A shorter list pulls the position back: 900 becomes 600 when that is the new maximum.
        // Without allowNeg, a pulled-down list returns to 0.
        moveTo(std::min(rebuild.allowNeg ? m_position : std::max(m_position, 0.0), getMaxScroll()));
    } else {
        m_jumpTimer.stop();
        m_motion.stop();
        moveTo(centred);
    }
    // A list that stays held has its download yet to end.
    if (!m_isBasic && m_renderer->scrollY() != heldPosition)
        m_renderer->dragElement()->setmeup(DragElement::Status::Idle, true);
    m_renderer->render2();
}

void ScrollBox::resScrollTo(int row)
{
    // The letter index may have been made for a longer list than the one shown now.
    glideTo(std::min(m_renderer->getElementPos(std::clamp(row, 0, m_renderer->rowCount())), getMaxScroll()));
}

void ScrollBox::moveTo(double position)
{
    m_position = position;
    m_renderer->setScrollY(position);
}

void ScrollBox::glideTo(double target)
{
    m_jumpTimer.stop();
    if (std::abs(target - m_position) <= longestGlide * height()) {
        m_motion.easeTo(target);
        return;
    }
    // A long glide runs in stages: from 0 to 5000 in a window of 400 it eases towards 400, is put
    // at 4600 by jumpTo, and eases on to 5000. The stages share m_jumpTimer, so one stop ends
    // whichever is pending.
    m_motion.stop();
    cachePageTowards(target);
    m_jumpTimer.start(jumpPause, [this, target] {
        m_motion.easeTo(m_position + std::copysign(height(), target - m_position));
        m_jumpTimer.start(runUpTime, [this, target] { jumpTo(target); });
    });
}

void ScrollBox::jumpTo(double target)
{
    m_motion.stop();
    moveTo(target - std::copysign(height(), target - m_position));
    m_renderer->render2();
    cachePageTowards(target);
    m_jumpTimer.start(jumpPause, [this, target] { m_motion.easeTo(target); });
}

void ScrollBox::cachePageTowards(double target)
{
    if (target < m_position)
        m_renderer->cachePageBefore();
    else
        m_renderer->cachePageAhead();
}

void ScrollBox::touchDown(QPointF location)
{
    // Adding the rounded scroll position turns a point of the box into a point of the content as
    // it is drawn.
    const auto hit =
        m_renderer->calculateCollectionStartIndex(globalToLocal(location) + QPointF(0, m_renderer->scrollY()));
    ListElement* previous = std::exchange(m_touchedSlot, hit ? hit->slot : nullptr);
    if (previous && previous != m_touchedSlot)
        previous->untransform(true);
    if (hit)
        m_press.touchDown(*hit);
}

void ScrollBox::drag(const TransformGesture::Step& step)
{
    m_jumpTimer.stop();
    const QPointF offset = offsetIn(*this, step.offset);
    // Only the first step of a drag can hand it to the row; after that isRowDragged keeps it
    // there, whatever its direction.
    const bool startsSwipe = step.isFirst && m_touchedSlot && isSideways(offset);
    const bool goesToRow = !m_isBasic && (startsSwipe || isRowDragged());
    if (goesToRow) {
        m_motion.stop();
        m_touchedSlot->onTransform(step);
    }
    // The motion hears of the drag even when the row takes it, with a distance of 0. Otherwise a
    // finger that goes down by 10 moves the position by -10.
    m_motion.dragBy(goesToRow ? 0 : -offset.y());
}

void ScrollBox::endDrag(TransformGesture::Outcome outcome)
{
    const bool isCancelled = outcome == TransformGesture::Outcome::Cancelled;
    m_motion.release(outcome);
    if (isRowDragged())
        m_touchedSlot->untransform(isCancelled);
    DragElement* header = m_renderer->dragElement();
    // The status dates from the last draw, so the present position is checked too: a list pushed
    // back since then starts no download.
    if (!isCancelled && header && header->myStatus() == DragElement::Status::Release &&
        m_renderer->scrollY() <= -RowRenderer::releaseDistance)
        header->setmeup(DragElement::Status::Downloading);
}

bool ScrollBox::isDownloading() const
{
    return !m_isBasic && m_renderer->dragElement()->myStatus() == DragElement::Status::Downloading;
}

void ScrollBox::endDownload()
{
    // A list under the finger, or one already scrolled down, is left where it is.
    if (!m_motion.isDragged() && m_position < 0)
        m_motion.easeTo(0);
    if (!m_isBasic)
        m_renderer->dragElement()->setmeup(DragElement::Status::Idle);
}

void ScrollBox::step()
{
    const double before = m_position;
    m_motion.step();
    m_press.contentMoved(m_position - before);
    bounce();
    m_renderer->render2();
    // Follows the draw, because bindRow may correct row heights there and with them the total
    // height used here.
    followWithIndicator();
}

void ScrollBox::bounce()
{
    // During a download the list rests at heldPosition, but only while it is still pulled at least
    // that far. Once it has been scrolled past that point, it settles at 0 again.
    const double lowest = isDownloading() && m_renderer->scrollY() <= heldPosition ? heldPosition : 0;
    // Beyond either end, a pressed slot halts the list, which settles only once the press is over.
    if (m_press.isPressed() && (m_position < lowest || m_position > getMaxScroll()))
        m_motion.stop();
    else
        m_motion.settleWithin(lowest, getMaxScroll());
}

void ScrollBox::followWithIndicator()
{
    const IndicatorLook look = indicatorLook(m_isBasic);
    const QRectF window(0, 0, width(), height());
    const bool showsSwipe = isRowDragged() || (m_touchedSlot && m_touchedSlot->showsSwipe());
    m_indicator->setX(m_renderer->slotWidth() - look.fromRight);
    m_indicator->setVisible(getMaxScroll() > 0);
    m_indicator->follow({0, -m_renderer->scrollY(), width(), m_renderer->totalHeight()}, window,
                        window.adjusted(0, look.trackMargin, 0, -look.trackMargin),
                        m_motion.isDragged() && !showsSwipe);
}

} // namespace dozu
