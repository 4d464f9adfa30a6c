/*
 * Keeps the row of boxes, its ribbon and a transparent handle together. Vertical moves come from
 * the handle through m_panel to slideTo or dragHandle. Sideways ones come from m_glide, stepped by
 * the frame subscription, and end in moveSideways, which limits the strip and holds the ribbon to
 * it. init must run before setInfoText, since it sets the visibility and the nominal width that
 * the limits rest on.
 */
#include "games/dozudazodUruzez/solutionKey/SolutionKeyBox.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/time/Frames.h"

namespace dozu {
namespace {

constexpr std::size_t shortestKey = 4;

constexpr double closedY = -10;
constexpr double openY = 85;
constexpr double ribbonBelowBoxes = 95;
constexpr double handleBelowBoxes = 105;
constexpr double handleScaleY = 0.81;
constexpr double highestHandleY = 74;
constexpr double lowestHandleY = 180;
// This is 126. The ribbon rests at -10 + 95 = 85 when closed and at 85 + 95 = 180 when open, so a
// release below 126 opens the strip.
constexpr double openingRibbonY = 0.7 * lowestHandleY;

constexpr double phoneStartShift = 160;
constexpr double tabletStartShift = 30;
/// The ribbon stays this far inside the ends of the strip.
constexpr double ribbonInset = 25;
/// This share of the strip may leave the screen on either side.
constexpr double offScreenShare = 0.4;

// Ten entries with one gap give 167 + 67 * 8 - 54 = 649. Fewer than two entries would wrap the
// unsigned size() - 2; init turns short keys away first.
double nominalWidthOf(const LetterBoxItems& items)
{
    constexpr double bothCaps = 167;
    constexpr double boxPitch = 67;
    constexpr double savedByGap = 54;
    const auto gaps = static_cast<double>(std::ranges::count_if(items, &LetterBoxItem::isGap));
    return bothCaps + boxPitch * static_cast<double>(items.size() - 2) - savedByGap * gaps;
}

double screenWidth()
{
    return ScreenMetrics::screenHeightOrig;
}

} // namespace

SolutionKeyBox::SolutionKeyBox(DozudazodUruzez& controller)
    : m_ribbon(m_sprite->add<Image>(AssetsPooler::giveMeTexture("solutionBoxRibbon_mc", "language")))
    , m_boxes(m_sprite->add<SolutionKeyBoxContainer>(controller))
    , m_ribbonDrag(m_sprite->add<Image>(m_ribbon->texture()))
    , m_panel(*m_ribbonDrag, slideBehaviour())
    , m_glide([this] { return m_boxes->x(); }, [this](double x) { moveSideways(x); })
    , m_sidewaysDrag(*m_boxes,
                     {.onStep = [this](const auto& step) { m_glide.dragBy(offsetIn(*m_sprite, step.offset).x()); },
                      .onEnd = [this](TransformGesture::Outcome outcome) { m_glide.release(outcome); }})
    , m_frames(Frames::onEvery([this] { m_glide.step(); }))
{
    m_ribbon->setTouchable(false);
    m_ribbonDrag->setAlpha(0);
    m_ribbonDrag->setScaleY(handleScaleY);
    slideTo(closedY);
}

void SolutionKeyBox::init(const std::vector<QPoint>& coords)
{
    m_sprite->setVisible(coords.size() >= shortestKey);
    if (!m_sprite->isVisible())
        return;

    LetterBoxItems blanks;
    blanks.reserve(coords.size());
    for (const QPoint& square : coords)
        blanks.push_back({.position = square});
    m_nominalWidth = nominalWidthOf(blanks);
    m_boxes->setItems(std::move(blanks));

    // The strip starts right of the middle, as far as that hides no box that the screen could show.
    const double shift = ScreenMetrics::isHD ? tabletStartShift : phoneStartShift;
    // Needs the row that setItems has just arranged. On a screen 640 wide, a strip of 368 with the
    // phone shift would start at 160 + 136 = 296 but is held at 272; one wider than the screen
    // starts at 0.
    const double spareRoom = std::max(screenWidth() - m_boxes->width(), 0.0);
    const double x = std::clamp(shift + (screenWidth() - m_nominalWidth) / 2, 0.0, spareRoom);
    m_glide.stop();
    // Must precede moveSideways, which only corrects the ribbon's present x.
    m_ribbon->setX(x + (std::min(m_nominalWidth, screenWidth()) - m_ribbon->width()) / 2);
    moveSideways(x);
}

void SolutionKeyBox::setInfoText(LetterBoxItems items)
{
    if (m_sprite->isVisible())
        m_boxes->setItems(std::move(items));
}

SlideOutPanel::Behaviour SolutionKeyBox::slideBehaviour()
{
    return {.position = [this] { return m_boxes->y(); },
            .moveTo = [this](double y) { slideTo(y); },
            .restingPlace =
                [](SlideOutPanel::State state) { return state == SlideOutPanel::State::Open ? openY : closedY; },
            .onDrag = [this](QPointF offset) { dragHandle(offset); },
            .opensOnRelease = [this] { return m_ribbon->y() > openingRibbonY; }};
}

void SolutionKeyBox::slideTo(double y)
{
    m_boxes->setY(y);
    m_ribbon->setY(y + ribbonBelowBoxes);
    m_ribbonDrag->setY(y + handleBelowBoxes);
}

void SolutionKeyBox::dragHandle(QPointF offset)
{
    const QPointF wanted = m_ribbonDrag->position() + offset;
    const QPointF handle(ribbonXOnScreen(wanted.x()), std::clamp(wanted.y(), highestHandleY, lowestHandleY));
    m_ribbonDrag->setPosition(handle);
    m_ribbon->setPosition(handle);
    m_boxes->setY(handle.y() - ribbonBelowBoxes);

    // The strip moves sideways only when the ribbon would pass its ends. With a nominal width of
    // 649, a ribbon 100 wide and the handle at 30, the strip's x must lie between -494 and 5, so a
    // strip at 40 is pulled to 5.
    const double pushedRight = handle.x() + m_ribbon->width() + ribbonInset - m_nominalWidth;
    moveSideways(std::min(std::max(m_boxes->x(), pushedRight), handle.x() - ribbonInset));
}

void SolutionKeyBox::moveSideways(double x)
{
    // However long the key is, both its ends can be brought onto the screen.
    const double lowest = std::min(-offScreenShare * m_nominalWidth, screenWidth() - m_boxes->width());
    // On a screen 640 wide, a strip of 1000 may move between -400 and 40, and one of 2000 between
    // -1360 and 0. The lower limit is never above zero and the upper never below it, as std::clamp
    // requires.
    const double highest = std::max(screenWidth() - (1 - offScreenShare) * m_nominalWidth, 0.0);
    m_boxes->setX(std::clamp(x, lowest, highest));

    const double firstRibbonX = m_boxes->x() + ribbonInset;
    const double lastRibbonX = m_boxes->x() + m_nominalWidth - m_ribbon->width() - ribbonInset;
    m_ribbon->setX(ribbonXOnScreen(std::max(std::min(m_ribbon->x(), lastRibbonX), firstRibbonX)));
    m_ribbonDrag->setX(m_ribbon->x());
}

double SolutionKeyBox::ribbonXOnScreen(double x) const
{
    // Up to half the ribbon may leave the screen, so there is still something to grasp.
    const double half = m_ribbon->width() / 2;
    return std::clamp(x, -half, screenWidth() - half);
}

} // namespace dozu
