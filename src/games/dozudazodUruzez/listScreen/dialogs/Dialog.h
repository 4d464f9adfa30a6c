#pragma once

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/TextPictures.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace dozu {

class DialogBoxButton;
class DozudazodUruzez;

/// The frame of every modal dialog: a box with a title and a row of buttons. It fades in when it comes onto the
/// overlay. A button ends it through `hide`; each showing ends exactly once.
class Dialog : public Sprite {
public:
    /// The size of the box.
    double width() const override { return m_box->width(); }
    double height() const override { return m_box->height(); }

    bool isOpen() const { return parent() != nullptr; }
    /// Whether one of its buttons has been chosen in this showing; it is then on its way out.
    bool isAnswered() const { return m_progress != Progress::Asking; }

    /// Gives the keys to the field that the user writes into, where the dialog has one.
    virtual void focusInput() {}

    /// Leaves the overlay at once, without any button's effect, and calls the controller's done operation.
    void removeFinal();

    /// Frees the content; the dialog is not shown again.
    void dispose2();

protected:
    struct Button {
        QString label;
        std::function<void()> action;
    };

    static constexpr double boxAlpha = 0.95;
    static constexpr TextHandler::Style explanationStyle{26, palette::secondaryText};
    /// What the box is wider than an explanation, and than an input frame.
    static constexpr double textMargins = 75;
    static constexpr double inputMargins = 60;

    explicit Dialog(DozudazodUruzez& controller);

    /// The controller's done operation of this dialog.
    virtual void done() = 0;
    /// Runs when the dialog has come onto the overlay; it fades in.
    virtual void shown();

    /// Starts the content anew with a picture of "dialogs" and a title.
    void buildBox(const QString& picture, const QString& title, double alpha = boxAlpha);
    /// These centre the object between the sides of the box and give the y of its bottom edge.
    double addCentred(const DisplayObjectPtr& object, double y);
    double addExplanation(const QString& text, double y, TextHandler::Style style = explanationStyle);

    void addButtons(Button left, Button right);
    void addButton(Button only);
    double buttonsTop() const;
    /// Stretches the box, and the buttons with it, so that the button row begins about `y`.
    void fitButtonsBelow(double y);
    void stretchBox(double height);

    /// Wraps a handler so that it does nothing once the dialog is on its way out.
    std::function<void()> whileAnswerable(std::function<void()> action);
    /// Fades out and then ends.
    void hide();
    /// Whether this showing ended with its own fade-out, rather than by giving way to another dialog.
    bool endedByItself() const { return m_progress == Progress::FadedOut; }

    DozudazodUruzez& m_controller;
    /// These end with the content.
    Subscriptions m_subscriptions;

private:
    enum class Progress { Asking, Answered, FadedOut };

    void place(const std::shared_ptr<DialogBoxButton>& button, double x, std::function<void()> action);
    void fadeTo(double alpha, std::function<void()> onFinish);

    DisplayObjectPtr m_box;
    std::vector<std::shared_ptr<DialogBoxButton>> m_buttons;
    Progress m_progress = Progress::Asking;
    Tween m_fade;
    Subscription m_arrival;
};

} // namespace dozu
