#pragma once

#include "platform/overlay/Label.h"

namespace dozu {

/// An editable text box with caret, selection, clipboard and input method. A touch gives it the focus; it scrolls
/// to keep the caret in view and loses the focus when it leaves the stage. Line breaks are "\n".
class InputField : public PaintedObject {
public:
    struct Options {
        bool multiline = false;
        std::optional<int> maxCharacters;
        /// Typed and pasted characters for which this gives false are dropped.
        std::function<bool(QChar)> accepts;
    };

    InputField(QSizeF size, TextFormat format, Options options);
    ~InputField() override;

    QString text() const;
    void setText(const QString& text);
    void setTextColor(QRgb color);

    bool hasFocus() const;
    void takeFocus();

    /// Raised by the user's edits only.
    Signal<> changed;
    Signal<> focusGained;
    Signal<> focusLost;
    /// Return was pressed in a single-line field.
    Signal<> submitted;

    void paint(QPainter& painter) const override;

protected:
    QRectF contentBounds() const override;
};

} // namespace dozu
