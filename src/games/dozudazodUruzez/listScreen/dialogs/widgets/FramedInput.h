#pragma once

#include "platform/display/Sprite.h"
#include "platform/overlay/InputField.h"

namespace dozu {

/// An input field in a frame that lights up while the field has the focus.
class FramedInput : public Sprite {
public:
    static constexpr double defaultFontSize = 27;

    FramedInput(QSizeF size, InputField::Options options, double fontSize = defaultFontSize);

    InputField& field() const { return *m_field; }
    QString text() const { return m_field->text(); }

private:
    std::shared_ptr<InputField> m_field;
    Subscriptions m_subscriptions;
};

} // namespace dozu
