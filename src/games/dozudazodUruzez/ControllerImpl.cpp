/*
 * Brings the controller's parts up in stages: the database is opened first, and its callback makes
 * the model and then the user interface. If the opening fails, the error is reported and neither
 * is made. Closing dialogs and the drop-in sheet come back to freeOrientation, which decides from
 * the present state whether the stage may turn.
 */
#include "games/dozudazodUruzez/ControllerImpl.h"

#include "BuildSettings.h"
#include "games/dozudazodUruzez/VantorGame.h"
#include "games/dozudazodUruzez/assets/StartUpAssets.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "platform/device/Device.h"
#include "platform/events/Lifetime.h"
#include "platform/host/FatalError.h"

#include <QCoreApplication>
#include <QDir>

namespace dozu {

// The delegate gets a function instead of the game itself, because the game is empty until the
// user interface is built; until then the answer is nullopt. The screen and the events keep
// references to layers, which is declared before them.
DozudazodUruzez::Impl::Impl(DozudazodUruzez& controller, QSizeF designSize, const QUrl& backendUrl)
    : controller(controller)
    , designSize(designSize)
    , delegate(controller, [this] { return game ? game->gameInPlay() : std::nullopt; })
    , backendHandler(backendUrl, delegate)
    , screen(controller, layers)
    , events(controller, screen, layers)
{
}

void DozudazodUruzez::Impl::openDatabase()
{
    const QDir folder(MyAD::extContext() ? Device::current().dataFolder() : QCoreApplication::applicationDirPath());
    const QString path = folder.filePath("myDB.db");
    m_opening = conn.open({.path = path, .key = generateDatabaseKey(settings::databasePassword)},
                          [this, path](const std::optional<QString>& error) {
                              if (error) {
                                  reportFatalError("Cannot open the database " + path + ": " + *error);
                                  return;
                              }
                              startModel(path);
                              buildUserInterface();
                          });
}

void DozudazodUruzez::Impl::startModel(const QString& databasePath)
{
    // The path is copied into the callback, since the parameter is a reference that ends with the
    // caller's string.
    stores.emplace(conn, delegate, backendHandler, [databasePath](const QString& reason) {
        reportFatalError("Cannot make the tables of the database " + databasePath + ": " + reason);
    });
    backendHandler.setStores(*stores);
    // The first result arrives in a later turn, when the user interface stands.
    stores->optionsDialog().loadOptions();
}

void DozudazodUruzez::Impl::buildUserInterface()
{
    buildAtlases();
    // freeOrientation dereferences game, dialogs and dropin, so none of the callbacks handed out
    // here may run before dropin is made further down.
    game.emplace(controller, screen, layers, [this] { freeOrientation(); });
    dialogs.emplace(controller, layers, [this] { freeOrientation(); });
    screen.createKeyboards();
    layers.listview = layers.stagePortrait->add<ListScreen1>(controller);
    VantorGame::mySelf().addChild(layers.stageLayer);
    VantorGame::mySelf().addChild(layers.stagePortrait);
    if (!AppShell::isIPHONE5 && !AppShell::isHD)
        layers.clipTo(AppShell::landscapeSize());
    screen.createSideTabs();
    dropin.emplace(controller, [this] { freeOrientation(); });
    controller.dispatchEvent("loaded");
    dialogs->createReusedDialogs();
    imports.emplace(controller);
}

void DozudazodUruzez::Impl::shutDown()
{
    screen.dispose();
    AppShell::regularSprite().removeChildren();
    AppShell::removeRegular();
    VantorGame::mySelf().removeChildren();
    layers.stageLayer->removeChildren();
    layers.stagePortrait->removeChildren();
    releaseRetired();
}

void DozudazodUruzez::Impl::freeOrientation()
{
    // With something in the way neither branch runs, and the stage keeps its aspect until a
    // closing callback leads here again. The list returns to portrait whatever the landscape
    // option says.
    const bool isInTheWay = dialogs->holdsOrientation() || dropin->isOnScreen();
    if (game->isGameShown() && !isInTheWay && OptionsDialog::theOptionsObject().landscape())
        AppShell::myStage().setAspectRatio(AspectRatio::Any);
    else if (game->phase() == GameLifecycle::Phase::List && !isInTheWay)
        AppShell::myStage().setAspectRatio(AspectRatio::Portrait);
}

} // namespace dozu
