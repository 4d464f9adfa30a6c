#pragma once

#include "games/dozudazodUruzez/listScreen/buttons/ListButton.h"
#include "platform/gestures/TapGesture.h"

namespace dozu {

/// A check box with a label to its right. A tap flips it and then raises "interaction".
class TagButton : public ListButton {
public:
    /// Of the sprite, all of which takes taps. The mark and the label are centred in it.
    static constexpr double height = 56;

    explicit TagButton(const QString& text);

    bool status() const { return m_active->isVisible(); }
    /// Raises no event.
    void setStatus(bool status);

protected:
    enum class OnTap { Flip, Stay };

    TagButton(const QString& text, DisplayObjectPtr base, DisplayObjectPtr active, OnTap onTap = OnTap::Flip);

private:
    void tap(OnTap onTap);

    DisplayObjectPtr m_base;
    DisplayObjectPtr m_active;
    TapGesture m_tap;
};

/// A check box that shows the two styles of a grid's black squares.
class SquareButton : public TagButton {
public:
    explicit SquareButton(const QString& text);
};

/// A push button in the shape of a check box: a tap leaves `status` to the owner.
class SquareButton2 : public TagButton {
public:
    explicit SquareButton2(const QString& text);
};

} // namespace dozu
