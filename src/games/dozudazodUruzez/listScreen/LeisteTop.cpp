#include "games/dozudazodUruzez/listScreen/LeisteTop.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/LeisteTopPrincipal.h"
#include "games/dozudazodUruzez/listScreen/LeisteTopProviders.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/TitleBars.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {
namespace {

/// The picture reaches beyond the screen, so that its soft edges do not show.
constexpr double overhang = 10;
/// The bar covers the first unit of the lists, so that no seam shows between them.
constexpr double backgroundY = 1 - overhang;
constexpr double buttonsY = 2;

} // namespace

LeisteTop::LeisteTop(DozudazodUruzez& controller, ListScreen1& screen)
    : m_background(add<Image>(DozudazodUruzez::leisteBackgroundTexture()))
    , m_bars{{ListScreenMode::Puzzles, add<LeisteTopPrincipal>(controller, screen)},
             {ListScreenMode::Providers, add<LeisteTopProviders>(controller, screen)},
             {ListScreenMode::ProviderProfile, add<LeisteTopProvidersProfiles>(controller, screen)},
             {ListScreenMode::Options, add<LeisteTopOptions>(controller, screen)},
             {ListScreenMode::Info, add<LeisteTopInfo>(controller, screen)},
             {ListScreenMode::Help, add<LeisteTopHelp>(controller, screen)}}
{
    m_background->setPosition(-overhang, backgroundY);
    m_background->setWidth(ScreenMetrics::portraitSize().width() + 2 * overhang);
    m_background->setTouchable(false);
    for (const auto& [mode, bar] : m_bars)
        bar->setY(buttonsY);
}

void LeisteTop::refresh()
{
    for (const auto& [mode, bar] : m_bars)
        bar->setVisible(mode == ListScreen1::myStatus());
    m_bars.at(ListScreen1::myStatus())->refresh();
}

} // namespace dozu
