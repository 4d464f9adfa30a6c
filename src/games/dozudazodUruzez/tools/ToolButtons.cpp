/*
 * Shows one of two pictures for enabled and disabled, and the visible base picture also serves as
 * the stored state.
 */
#include "games/dozudazodUruzez/tools/ToolButtons.h"

namespace dozu {

void SwitchableButton::setEnabled(bool enabled)
{
    base->setVisible(enabled);
    extraPressed->setVisible(!enabled);
    gpuSprite()->setTouchable(enabled);
}

HintButton::HintButton(const QString& label, const QString& label2)
    : SwitchableButton(label, label2)
    , m_tapped(listen("interaction", [this] {
        if (isEnabled())
            dispatchEvent("autoSolve");
    }))
{
}

} // namespace dozu
