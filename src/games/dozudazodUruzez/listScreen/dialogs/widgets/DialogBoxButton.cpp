/*
 * Builds a button from one picture and two labels of the same text, and shows a press by switching
 * between them. The protected constructor does the work for both button kinds.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/DialogBoxButton.h"

#include "games/dozudazodUruzez/listScreen/dialogs/widgets/TextPictures.h"
#include "platform/overlay/Clip.h"

namespace dozu {

DialogBoxButton::DialogBoxButton(const QString& text, bool isLeft)
    : DialogBoxButton(text, "dialogs/tagsleftbutton", !isLeft)
{
}

// The labels are fitted to the picture's width, so m_picture has to be initialised, and therefore
// declared, before them.
DialogBoxButton::DialogBoxButton(const QString& text, const QString& picture, bool isMirrored)
    : m_picture(add<Clip>(picture))
    , m_label(textLine(text, TextHandler::buttonText, m_picture->width()))
    , m_pressedLabel(textLine(text, TextHandler::buttonTextPressed, m_picture->width()))
{
    setName(text);
    if (isMirrored) {
        // The flip turns the picture about its left edge; the shift by its width brings it back,
        // so a picture 200 wide again covers 0 to 200.
        m_picture->setX(m_picture->width());
        m_picture->setScaleX(-1);
    }
    addChild(m_label);
    addChild(m_pressedLabel);
    centreLabels();
    DialogBoxButton::showPressed(false);
}

void DialogBoxButton::addToHeight(double n)
{
    m_picture->setHeight(m_picture->height() + n);
    // Only the picture is stretched; the labels keep their size and need centring again.
    centreLabels();
}

void DialogBoxButton::showPressed(bool pressed)
{
    // The transparent picture still catches the touches.
    m_picture->setAlpha(pressed ? 1 : 0);
    m_label->setVisible(!pressed);
    m_pressedLabel->setVisible(pressed);
}

void DialogBoxButton::centreLabels()
{
    for (const DisplayObjectPtr& label : {m_label, m_pressedLabel})
        label->setPosition((m_picture->width() - label->width()) / 2, (m_picture->height() - label->height()) / 2);
}

} // namespace dozu
