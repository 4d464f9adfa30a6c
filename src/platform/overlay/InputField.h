#pragma once

#include "platform/overlay/Label.h"
#include "platform/time/Timer.h"

class QInputMethodEvent;
class QKeyEvent;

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

    QString text() const { return m_text; }
    void setText(const QString& text);
    void setTextColor(QRgb color);

    bool hasFocus() const { return s_focused == this; }
    void takeFocus();
    void dropFocus();

    /// The field that the keyboard writes into, or null.
    static InputField* focused() { return s_focused; }
    /// Raised when the focus, or the caret of the focused field, has moved.
    static inline Signal<> caretMoved;

    void handleKey(const QKeyEvent& key);
    void handleInputMethod(const QInputMethodEvent& event);
    /// Rectangles are on the stage.
    QVariant inputMethodValue(Qt::InputMethodQuery query) const;

    /// Raised by the user's edits only.
    Signal<> changed;
    Signal<> focusGained;
    Signal<> focusLost;
    /// Return was pressed in a single-line field.
    Signal<> submitted;

    void paint(QPainter& painter) const override;

protected:
    QRectF contentBounds() const override;

private:
    void watchTouchesElsewhere();
    void follow(const Touch& touch);
    void selectWordAt(int position);
    void focusNeighbour(int direction);
    bool navigate(const QKeyEvent& key);
    std::optional<int> erasureEnd(const QKeyEvent& key) const;
    void copySelection() const;
    void finishComposing();

    QString admissiblePart(const QString& input) const;
    void replaceSelection(const QString& input);
    void select(int anchor, int caret);
    int selectionStart() const { return std::min(m_anchor, m_caret); }
    int selectionEnd() const { return std::max(m_anchor, m_caret); }
    QString selectedText() const { return m_text.mid(selectionStart(), selectionEnd() - selectionStart()); }

    void layOut();
    void showCaret();
    QRectF viewport() const;
    QPointF textOrigin() const { return viewport().topLeft() - m_scroll; }
    QRectF caretBox() const;

    static inline InputField* s_focused = nullptr;

    QSizeF m_size;
    TextFormat m_format;
    Options m_options;
    QString m_text;
    /// What the input method is still composing; shown at the caret.
    QString m_composition;
    int m_anchor = 0;
    int m_caret = 0;
    std::unique_ptr<TextLayout> m_layout;
    QPointF m_scroll;
    bool m_caretLit = false;
    bool m_isBeingPressed = false;
    bool m_dragSelects = false;
    Timer m_blink;
    Timer m_doubleTap;
    Subscription m_touchesElsewhere;
    Subscriptions m_subscriptions;
};

} // namespace dozu
