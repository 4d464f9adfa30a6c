/*
 * Stacks two bars in the same place over a shared background and shows one of them. refresh()
 * reads the screen's bulk-delete mode to choose, so it has to be called when that mode changes.
 */
#include "games/dozudazodUruzez/listScreen/LeisteBottom.h"

#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {

LeisteBottom::LeisteBottom(DozudazodUruzez& controller, ListScreen1& screen)
    : m_screen(screen)
    , m_background(add<Image>(AssetsPooler::giveMeTexture("listviewbottombackground", "leisten")))
    , m_leistePrincipal(add<LeisteBottomPrincipal>(controller, screen))
    , m_leisteBulk(add<LeisteBottomBulkDelete>(controller, screen))
{
    constexpr double overhang = 10;
    m_background->setX(-overhang);
    // The background sticks out by 10 on both sides, so its width grows by 20.
    m_background->setWidth(ScreenMetrics::portraitSize().width() + 2 * overhang);
    // Touches on the shadow pass through to the list behind it.
    m_background->setTouchable(false);
    m_leistePrincipal->setY(shadowHeight);
    m_leisteBulk->setY(shadowHeight);
}

void LeisteBottom::refresh()
{
    m_leistePrincipal->setVisible(!m_screen.bulkDelete());
    m_leisteBulk->setVisible(m_screen.bulkDelete());
    // Both bars are refreshed, including the hidden one.
    m_leistePrincipal->refresh();
    m_leisteBulk->refresh();
}

} // namespace dozu
