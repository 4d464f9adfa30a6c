/*
 * Stacks a ticked and an empty box picture on one spot, puts the text beside them and shows one
 * picture at a time.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/DialogStatButton.h"

#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/TextPictures.h"
#include "platform/overlay/Clip.h"

namespace dozu {

DialogStatButton::DialogStatButton(const QString& text)
    : m_ticked(add<Clip>("dialogs/tagstoggleon"))
    , m_empty(add<Clip>("dialogs/tagstoggleoff"))
{
    constexpr double labelGap = 4;
    const auto label = textLine(text, {31, palette::blue});
    label->setPosition(m_ticked->width() + labelGap, (m_ticked->height() - label->height()) / 2);
    addChild(label);
    setName(text);
    setStatus(false);
}

void DialogStatButton::setStatus(bool status)
{
    // There is no separate flag: status() reads the visibility of m_ticked, so both pictures have
    // to be switched together. Calling this from code raises no "interaction".
    m_ticked->setVisible(status);
    m_empty->setVisible(!status);
}

} // namespace dozu
