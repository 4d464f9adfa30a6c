#pragma once

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/ScreenLayers.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "platform/display/Stage.h"
#include "platform/events/TurnSlices.h"
#include "platform/events/Worker.h"

namespace dozu {

class SideTab;

/// The two copies of the game screen and all that is in them. Keyboards, side tabs and tool bars last for the run;
/// boards, clue lists and the clue overview for one game. While they are being made they reach those made before
/// them through the controller.
class GameScreen {
public:
    GameScreen(DozudazodUruzez& controller, const ScreenLayers& layers);
    ~GameScreen();

    void createKeyboards();
    void createSideTabs();

    struct BuildHandlers {
        /// Both copies are whole.
        std::function<void()> onBuilt;
        std::function<void(const std::exception&)> onFailure;
    };

    /// Frees the last game, reads a puzzle's XML on a worker and then builds both copies for it, a slice a turn, so
    /// that the largest grid stands the app still no longer than a small one, whose game is built in the turn in which
    /// the reading ends. XML that is no puzzle fails the build. Freeing the game stops the build.
    void build(const QString& xml, BuildHandlers handlers);
    /// Stops a build under way; what it has made stays until the game is freed.
    void stopBuilding();
    void dispose();
    /// Not while the game is being built.
    bool isBuilt() const { return m_searchTableP != nullptr; }

    /// Puts both copies on their layers, or takes them off.
    void attach();
    void detach();

    /// Fits the side tabs and the board to the stage as it has just been turned.
    void layOut(Orientation orientation);
    void switchClueScreen();

    /// Raised by either board.
    Signal<> gameEnd;

    const PuzzleDocument& document() const { return m_document; }
    VirtualKeyboard& keyboard() const { return *m_keyboard; }
    VirtualKeyboard& keyboardP() const { return *m_keyboardP; }
    MenuTab* menuTab() const { return m_menuTab.get(); }
    MenuTabLeft* menuTabLeft() const { return m_menuTabLeft.get(); }
    MenuTabHD* menuTabHD() const { return m_menuTabHD.get(); }
    ToolPanel* tools() const { return m_tools.get(); }
    ToolPanel* toolsP() const { return m_toolsP.get(); }
    ToolPanelPortrait* toolsP2() const { return m_toolsP2.get(); }
    SearchTable* searchTable() const { return m_searchTableP ? m_searchTableP.get() : m_searchTable.get(); }
    ClueScreen* clueScreen() const { return m_clueScreen.get(); }
    MenuWrapper* menu() const { return m_menu.get(); }
    MenuWrapper* menuIpadP() const { return m_menuIpadP.get(); }
    MenuWrapper* menuIpadP2() const { return m_menuIpadP2.get(); }

private:
    struct Reading;

    static Reading readPuzzle(const QString& xml);
    void buildFrom(PuzzleDocument document, BuildHandlers handlers);
    void prepareToolBars();
    void createLandscapeBoard();
    void finishBuild();
    void assembleLandscape();
    void assemblePortrait();
    void placeLandscapeTab(Orientation orientation);
    void placeBoard();

    DozudazodUruzez& m_controller;
    const ScreenLayers& m_layers;
    PuzzleDocument m_document;

    SpritePtr m_innerGame = std::make_shared<Sprite>();
    SpritePtr m_innerGameP = std::make_shared<Sprite>();
    std::unique_ptr<VirtualKeyboard> m_keyboard;
    std::unique_ptr<VirtualKeyboard> m_keyboardP;
    std::unique_ptr<MenuTab> m_menuTab;
    std::unique_ptr<MenuTabLeft> m_menuTabLeft;
    std::unique_ptr<MenuTabHD> m_menuTabHD;
    std::shared_ptr<ToolPanel> m_tools;
    std::shared_ptr<ToolPanel> m_toolsP;
    std::shared_ptr<ToolPanelPortrait> m_toolsP2;

    std::shared_ptr<SearchTable> m_searchTable;
    std::shared_ptr<SearchTable> m_searchTableP;
    std::shared_ptr<ClueScreen> m_clueScreen;
    std::shared_ptr<MenuWrapper> m_menu;
    std::shared_ptr<MenuWrapper> m_menuIpadP;
    std::shared_ptr<MenuWrapper> m_menuIpadP2;
    Subscriptions m_boardEvents;
    Worker m_reader;
    Subscription m_reading;
    TurnSlices m_building;
};

} // namespace dozu
