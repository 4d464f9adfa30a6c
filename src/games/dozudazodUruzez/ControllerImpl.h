#pragma once

#include "games/dozudazodUruzez/ApplicationEvents.h"
#include "games/dozudazodUruzez/DialogManager.h"
#include "games/dozudazodUruzez/FileImports.h"
#include "games/dozudazodUruzez/GameLifecycle.h"
#include "games/dozudazodUruzez/ModelDelegate.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/dropin/DropinHost.h"
#include "games/dozudazodUruzez/import/PuzzleImporter.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/sql/SqlConnection.h"

namespace dozu {

/// All that the controller owns, and the start-up that brings it into being. The members that need the database
/// or the atlases are empty until the database is open.
struct DozudazodUruzez::Impl {
    Impl(DozudazodUruzez& controller, QSizeF designSize, const QUrl& backendUrl);

    void openDatabase();
    /// Takes every screen down while all that it may refer to still exists.
    void shutDown();
    /// Lets the stage turn if a game is shown, the user allows it and neither a dialog nor the sheet is in the way.
    void freeOrientation();

    DozudazodUruzez& controller;
    QSizeF designSize;
    TextHandler texthandler;
    AssetsPooler pooler;

    SqlConnection conn;
    ModelDelegate delegate;
    BackendHandler backendHandler;
    PuzzleImporter puzzleImporter{backendHandler.connection()};
    std::optional<Stores> stores;
    std::optional<FileImports> imports;

    ScreenLayers layers;
    GameScreen screen;
    ApplicationEvents events;
    std::optional<GameLifecycle> game;
    std::optional<DialogManager> dialogs;
    std::optional<DropinHost> dropin;

private:
    void startModel(const QString& databasePath);
    void buildUserInterface();

    Subscription m_opening;
};

} // namespace dozu
