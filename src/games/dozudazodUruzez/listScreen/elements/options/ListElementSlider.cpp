/*
 * Shows a setting as a knob on a bar, with its value written in front. All three kinds work on
 * m_value, a share of the bar from 0 to 1; storedValue converts the record's value into it, and
 * untransform converts it back. Whatever changes the value goes through showValue, which keeps the
 * text, the bar and the knob in step.
 */
#include "games/dozudazodUruzez/listScreen/elements/options/ListElementSlider.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/sound/SoundObject.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/Escape.h"
#include "platform/display/Image.h"

namespace dozu {
namespace {

constexpr double valueTop = 80;
constexpr double valueSize = 24;
constexpr double bottomGap = 35;

constexpr double barStartAfterPercentage = 110;
constexpr double barStartAfterRating = 90;
constexpr double barRightMargin = 50;
constexpr double barHeight = 4;
constexpr QRgb inactiveColor = 0xAAAAAA;

constexpr double lowestRating = 1;
constexpr double ratingRange = 4;

/// To the nearest tenth.
double ratingAt(double value)
{
    // A knob at 0.33 stands for 1 + 4 * 0.33 = 2.32, which becomes 2.3.
    return roundHalfUp(10 * (lowestRating + ratingRange * value)) / 10;
}

} // namespace

ListElementSlider::ListElementSlider(Type type)
    : m_type(type)
{
}

void ListElementSlider::setmeup(double width, std::shared_ptr<AOptionsObject> options)
{
    m_options = std::move(options);
    // Setting the line up ends a drag in progress, and the untransform that follows it then writes
    // nothing.
    m_isDragged = false;
    setWidth(width);
    clearContent();
    addTitle(TextHandler::text("optionsMiddle", static_cast<int>(m_type)));

    m_valueText = addText(valueText(), bold(valueSize), {contentLeft, valueTop}, contentWidth());
    // The bar lines up with the middle of the text, so the text has to exist first. Grey bar, blue
    // part and knob are added in the order in which they cover each other.
    const QRectF bar(barStart(), m_valueText->bounds().center().y(), barLength(), barHeight);
    addBox(bar, inactiveColor);
    m_activePart = addBox(bar, palette::lightBlue);
    m_knob = add<Image>(AssetsPooler::giveMeTexture("options_slide_handle", "main"));
    m_knob->setName("knob");
    // With the pivot in its centre, the knob's position is the point on the bar that it marks.
    m_knob->setPivot(m_knob->localBounds().center());
    m_knob->setY(bar.center().y());

    showValue(storedValue());
    setHeight(m_valueText->bounds().bottom() + bottomGap);
}

void ListElementSlider::onTransform(QPointF offset)
{
    m_isDragged = true;
    // Subtracting the converted origin leaves a pure distance in the block's own scale. On a bar
    // 540 long, a step of 54 adds 0.1. Steps add up on the clamped value, so a drag beyond the end
    // turns back without delay.
    showValue(m_value + (globalToLocal(offset) - globalToLocal({})).x() / barLength());
}

void ListElementSlider::untransform(bool reset)
{
    // Without a drag nothing is written, even if the gesture ends on this row.
    if (!std::exchange(m_isDragged, false))
        return;
    // For the volume this also brings back the stored loudness, which the drag had already
    // changed.
    if (reset)
        return showValue(storedValue());
    switch (m_type) {
    case Type::SoundVolume:
        m_options->setSoundVolume(m_value);
        break;
    case Type::MinimumRating:
        m_options->setMinimumRating(ratingAt(m_value));
        break;
    case Type::MinimumCompletion:
        m_options->setMinimumCompletionLevel(m_value);
        break;
    }
}

double ListElementSlider::storedValue() const
{
    // The inverse of ratingAt, apart from its rounding: a rating of 4 puts the knob at (4 - 1) / 4
    // = 0.75.
    if (m_type == Type::MinimumRating)
        return (m_options->minimumRating() - lowestRating) / ratingRange;
    return m_type == Type::SoundVolume ? m_options->soundVolume() : m_options->minimumCompletionLevel();
}

QString ListElementSlider::valueText() const
{
    if (m_type == Type::MinimumRating)
        return numberText(ratingAt(m_value)) + ' ';
    return numberText(roundHalfUp(100 * m_value)) + '%';
}

double ListElementSlider::barStart() const
{
    return m_type == Type::MinimumRating ? barStartAfterRating : barStartAfterPercentage;
}

double ListElementSlider::barLength() const
{
    // The line must be wider than 160, or 140 for the rating, since onTransform divides by this
    // length.
    return width() - barStart() - barRightMargin;
}

void ListElementSlider::showValue(double value)
{
    // std::clamp would let a NaN through, so that case is caught first.
    m_value = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    m_valueText->setText(valueText());
    m_activePart->setScaleX(m_value * barLength());
    m_knob->setX(barStart() + m_value * barLength());
    if (m_type == Type::SoundVolume)
        SoundObject::setLoundness(m_value);
}

} // namespace dozu
