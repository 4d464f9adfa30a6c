/*
 * Places an input field over a drawn frame, redraws the frame in another colour as the focus comes
 * and goes, and passes presses on the frame to the field.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/FramedInput.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "platform/overlay/Shape.h"

namespace dozu {
namespace {

constexpr double cornerRadius = 8;
constexpr double lineWidth = 2;
constexpr QRgb restingLine = 0xC5CBD0;
constexpr double padding = 10;
constexpr double lineHeightPerFontSize = 1.15;

void drawFrame(Shape& frame, QSizeF size, QRgb line)
{
    // A pen draws half its width on either side of the path. Moving the path in by 1 keeps the
    // whole line of 2 within the given size.
    constexpr double inset = lineWidth / 2;
    frame.clear();
    frame.drawRoundRect(QRectF({}, size).adjusted(inset, inset, -inset, -inset), cornerRadius, rgba(palette::white),
                        QPen(rgba(line), lineWidth));
}

} // namespace

FramedInput::FramedInput(QSizeF size, InputField::Options options, double fontSize)
{
    Shape* frame = add<Shape>().get();
    drawFrame(*frame, size, restingLine);

    // A single line is centred by its estimated height: in a box 64 high with font size 27 that is
    // (64 - 31.05) / 2 = 16.475, less the label's gutter.
    const double singleLineTop = (size.height() - fontSize * lineHeightPerFontSize) / 2 - Label::gutter;
    const double top = options.multiline ? padding : singleLineTop;
    const double bottom = options.multiline ? padding : 0;
    // options is moved away in this call, so multiline has to be read before it.
    m_field = add<InputField>(QSizeF(size.width() - padding, size.height() - top - bottom),
                              TextFormat{.size = fontSize, .leading = 3, .leftMargin = padding}, std::move(options));
    m_field->setY(top);

    m_subscriptions += m_field->focusGained.listen([frame, size] { drawFrame(*frame, size, palette::lightBlue); });
    m_subscriptions += m_field->focusLost.listen([frame, size] { drawFrame(*frame, size, restingLine); });
    // The field does not cover the whole frame; a press on the uncovered rim focuses it as well.
    m_subscriptions += frame->onTouch([this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began)
            m_field->takeFocus();
    });
}

} // namespace dozu
