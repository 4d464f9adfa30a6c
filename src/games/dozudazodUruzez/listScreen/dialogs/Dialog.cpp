/*
 * Builds the common box of the dialogs and runs each showing from fade-in to the final call of
 * `done`. A subclass calls `buildBox` first, since all sizes come from the box, then adds the
 * buttons, and stretches the box once the content's height is known. A chosen button leads through
 * `hide` and the fade-out to `removeFinal`, which can also be called directly to cut a showing
 * short.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/Dialog.h"

#include "games/dozudazodUruzez/listScreen/dialogs/widgets/DialogBoxButton.h"
#include "platform/overlay/Clip.h"

namespace dozu {
namespace {

constexpr double fadeSeconds = 0.1;
constexpr double titleTop = 18;
constexpr TextHandler::Style titleStyle{43, palette::lightBlue};

} // namespace

Dialog::Dialog(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_arrival(onAddedToStage([this] {
        // Resetting this on each arrival lets the same dialog be shown and answered again.
        m_progress = Progress::Asking;
        shown();
    }))
{
    setAlpha(0);
}

void Dialog::removeFinal()
{
    // A dialog that is already off the overlay is not reported twice. It is removed before `done`
    // runs, so the controller finds it closed.
    if (!isOpen())
        return;
    m_fade.stop();
    removeFromParent();
    done();
}

void Dialog::dispose2()
{
    m_subscriptions.clear();
    m_buttons.clear();
    removeChildren();
}

void Dialog::shown()
{
    fadeTo(1, {});
}

void Dialog::buildBox(const QString& picture, const QString& title, double alpha)
{
    dispose2();
    m_box = add<Clip>("dialogs/" + picture);
    m_box->setAlpha(alpha);
    addCentred(boldTextLine(title, titleStyle, width()), titleTop);
}

double Dialog::addCentred(const DisplayObjectPtr& object, double y)
{
    object->setPosition((width() - object->width()) / 2, y);
    addChild(object);
    return y + object->height();
}

double Dialog::addExplanation(const QString& text, double y, TextHandler::Style style)
{
    return addCentred(textBlock(text, width() - textMargins, style), y);
}

void Dialog::addButtons(Button left, Button right)
{
    place(std::make_shared<DialogBoxButton>(left.label), 0, std::move(left.action));
    const auto button = std::make_shared<DialogBoxButton>(right.label, false);
    place(button, width() - button->width(), std::move(right.action));
}

void Dialog::addButton(Button only)
{
    const auto button = std::make_shared<DialogBoxButton2>(only.label);
    place(button, width() - button->width(), std::move(only.action));
}

double Dialog::buttonsTop() const
{
    return m_buttons.front()->y();
}

void Dialog::fitButtonsBelow(double y)
{
    // A button must have been added before. The result is approximate because the button grows
    // too: with a box 400 high, a button 80 high and `y` 420, the box becomes 500, the button 100,
    // and the row starts at 400.
    stretchBox(y + m_buttons.front()->height());
}

void Dialog::stretchBox(double height)
{
    // The factor is taken before the box changes, while the old height can still be read.
    const double factor = height / m_box->height();
    m_box->setHeight(height);
    for (const auto& button : m_buttons) {
        button->addToHeight(button->height() * (factor - 1));
        button->setY(height - button->height());
    }
}

std::function<void()> Dialog::whileAnswerable(std::function<void()> action)
{
    return [this, action = std::move(action)] {
        // The buttons stay on screen during the fade-out, so a second tap in that time has to be
        // ignored.
        if (isOpen() && m_progress == Progress::Asking)
            action();
    };
}

void Dialog::hide()
{
    m_progress = Progress::Answered;
    fadeTo(0, [this] {
        m_progress = Progress::FadedOut;
        removeFinal();
    });
}

void Dialog::place(const std::shared_ptr<DialogBoxButton>& button, double x, std::function<void()> action)
{
    button->setPosition(x, height() - button->height());
    addChild(button);
    m_buttons.push_back(button);
    m_subscriptions += button->listen("interaction", whileAnswerable(std::move(action)));
}

void Dialog::fadeTo(double alpha, std::function<void()> onFinish)
{
    // Starting from the present alpha avoids a jump when a button is tapped before the fade-in has
    // finished.
    m_fade.start({.from = this->alpha(),
                  .to = alpha,
                  .seconds = fadeSeconds,
                  .onChange = [this](double value) { setAlpha(value); },
                  .onFinish = std::move(onFinish)});
}

} // namespace dozu
