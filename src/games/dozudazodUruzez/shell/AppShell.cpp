/*
 * Publishes the one running shell object through a static pointer, set by its constructor and
 * cleared by its destructor, so the static members may be called only in between.
 */
#include "games/dozudazodUruzez/shell/AppShell.h"

#include "platform/display/Stage.h"
#include "platform/gpu/GpuLayer.h"

namespace dozu {

AppShell::AppShell(Stage& stage)
    : m_stage(stage)
{
    s_current = this;
}

AppShell::~AppShell()
{
    s_current = nullptr;
}

void AppShell::addRegular()
{
    myStage().addChild(s_current->m_outerRegular);
}

void AppShell::removeRegular()
{
    s_current->m_outerRegular->removeFromParent();
}

QSizeF AppShell::presentSize()
{
    return myStage().isPortrait() ? portraitSize() : landscapeSize();
}

void AppShell::lockPresentOrientation()
{
    myStage().setAspectRatio(myStage().isPortrait() ? AspectRatio::Portrait : AspectRatio::Landscape);
}

void AppShell::resetDim()
{
    // Measuring comes first, since it refreshes the scale that the overlay and the GPU root then
    // take.
    measure(myStage().size(), myStage().screen().dpi);
    s_current->m_outerRegular->setScale(newScale);
    if (s_current->m_gpuLayer && mVantor().root())
        mVantor().root()->setScale(newScale);
}

} // namespace dozu
