/*
 * Keeps the position as a fraction from 0 to 1 in m_myValue and derives the bars, the knob and the
 * label from it. Dragging the knob changes the fraction and refresh() redraws everything, so a new
 * width keeps the value.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/Slider.h"

#include "games/dozudazodUruzez/listScreen/dialogs/widgets/TextPictures.h"
#include "platform/codec/Escape.h"
#include "platform/display/Quad.h"
#include "platform/overlay/Clip.h"

namespace dozu {
namespace {

constexpr double trackStart = 10;
constexpr double trackTop = 110;
constexpr double barHeight = 6;
constexpr double labelGap = 22;
constexpr TextHandler::Style labelStyle{53, 0xEE3333};

} // namespace

Slider::Slider(double width)
    : m_width(width)
    , m_greyBar(add<Quad>(1, barHeight, 0xAAAAAA))
    , m_redBar(add<Quad>(1, barHeight, 0xEE1111))
    , m_knob(add<Clip>("dialogs/sliderHandle"))
    , m_touches(m_knob->onTouch([this](const Touch& touch) { drag(touch); }))
{
    m_greyBar->setPosition(trackStart, trackTop);
    m_redBar->setPosition(trackStart, trackTop);
    m_knob->setName("sliderHandle");
    // With the pivot in the middle, x and y place the knob's centre on the track.
    m_knob->setPivot(m_knob->localBounds().center());
    m_knob->setY(trackTop + barHeight / 2);
    refresh();
}

double Slider::getValue() const
{
    constexpr double tenthsOnTrack = 40;
    // Gives 1.0 to 5.0 in steps of a tenth: a fraction of 0.33 makes round(13.2) = 13, and (10 +
    // 13) / 10 is 2.3.
    return (10 + std::round(tenthsOnTrack * m_myValue)) / 10;
}

void Slider::setWidth(double width)
{
    m_width = width;
    refresh();
}

void Slider::drag(const Touch& touch)
{
    const double x = globalToLocal(touch.location).x();
    // Remembers how far off its centre the knob was gripped, so it does not jump at the first
    // move.
    if (touch.phase == Touch::Phase::Began)
        m_grip = x - m_knob->x();
    if (touch.phase != Touch::Phase::Moved)
        return;
    // With a width of 410, x = 215 and a grip of 5 give (215 - 5 - 10) / 400 = 0.5. The width has
    // to exceed trackStart, or the track has no length to divide by.
    m_myValue = std::clamp((x - m_grip - trackStart) / trackLength(), 0.0, 1.0);
    refresh();
}

double Slider::trackLength() const
{
    return m_width - trackStart;
}

void Slider::refresh()
{
    m_greyBar->setWidth(trackLength());
    // The extra 1 keeps the red bar from shrinking to zero width at the start of the track.
    m_redBar->setWidth(1 + trackLength() * m_myValue);
    m_knob->setX(trackStart + trackLength() * m_myValue);
    refreshLabel();
}

void Slider::refreshLabel()
{
    // The label is rebuilt only when its text changes, as many small drags round to the same
    // tenth. Its position is set every time, because the width may have changed.
    if (const QString text = numberText(getValue()) + ' '; text != m_labelText) {
        m_labelText = text;
        removeChild(m_label);
        m_label = boldTextLine(text, labelStyle);
        m_label->setTouchable(false);
        addChild(m_label);
    }
    m_label->setPosition(trackStart + (m_width - m_label->width()) / 2, trackTop - labelGap - m_label->height());
}

} // namespace dozu
