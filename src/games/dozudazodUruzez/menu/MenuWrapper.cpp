/*
 * Stacks an Across and a Down column of equal height and routes calls between the board, the
 * columns and the side tab. Taps go to the search table and drags to the tab, while words and
 * marks come in here and are sent on by direction. The landscape instance also passes its marks to
 * the portrait pair, whose columns share its rows.
 */
#include "games/dozudazodUruzez/menu/MenuWrapper.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/menu/MenuColumn.h"
#include "games/dozudazodUruzez/menu/MenuTabFather.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "games/dozudazodUruzez/tools/ToolPanelPortrait.h"

namespace dozu {
namespace {

constexpr double titlesAndMargins = 88;
constexpr double bottomBarOverlap = 50;
constexpr double keyboardRoom = 307;

constexpr double acrossTitleY = -15;
constexpr double acrossColumnY = 22;
/// These two count from the height of the Across column.
constexpr double downTitleY = 26;
constexpr double downColumnY = 65;

constexpr double titleSize = 28;
constexpr QRgb titleColor = 0x333333;

} // namespace

MenuWrapper::MenuWrapper(DozudazodUruzez& sp, double width, Port port, MenuTabFather* myTab)
    : m_sp(sp)
    , m_width(width)
    , m_port(port)
    , m_myTab(myTab)
    , m_arrival(onAddedToStage([this] { addedMe(); }))
{
    // With a column height of 300, the Across column spans 22 to 322, the Down title stands at 326
    // and the Down column runs from 365 to 665.
    const QSizeF columnSize(width, availableHeight() / 2);
    const MenuColumn::Handlers handlers{
        .onClick = [this](const Word& word) { m_sp.searchTable()->selectWord(word); },
        .onDrag =
            [this](QPointF stageOffset) {
                // Read at drag time, so a tab set later through `setMyTab` gets the drags; without
                // a tab they are dropped.
                if (m_myTab)
                    m_myTab->onTransformBasic(stageOffset);
            },
        .onDragEnd =
            [this](TransformGesture::Outcome outcome) {
                if (m_myTab)
                    m_myTab->endGestBasic(outcome);
            },
    };
    m_menuAcross = add<MenuTop>(columnSize, handlers);
    m_menuAcross->setY(acrossColumnY);
    m_menuDown = add<MenuBottom>(columnSize, handlers);
    m_menuDown->setY(columnSize.height() + downColumnY);
    addTitle("acrossLong", acrossTitleY);
    addTitle("downLong", columnSize.height() + downTitleY);
}

double MenuWrapper::availableHeight() const
{
    const double reserved = ScreenMetrics::viewportstarty + ScreenMetrics::borders().top + titlesAndMargins;
    if (m_port == Port::Landscape)
        return ScreenMetrics::screenHeightOrig - reserved;
    // In portrait the screen's width is the vertical extent. The portrait tool panel must exist
    // before such an instance is made.
    const double tall = ScreenMetrics::screenWidthOrig - reserved - m_sp.myToolsP2()->height() + bottomBarOverlap;
    return m_port == Port::PortraitTall ? tall : tall - keyboardRoom;
}

void MenuWrapper::addTitle(const QString& textKey, double y)
{
    const auto title = add<TextField>(m_width, titleSize, TextHandler::text(textKey),
                                      TextStyle{"Second", titleSize, titleColor, HAlign::Left, VAlign::Top});
    title->setY(y);
    title->setTouchable(false);
}

void MenuWrapper::addWord(std::shared_ptr<const Word> word)
{
    // The direction is read first, because the next line moves the pointer away.
    MenuColumn& column = word->across() ? *m_menuAcross : *m_menuDown;
    column.addWord(std::move(word));
}

void MenuWrapper::addWordAlt()
{
    m_menuAcross->addWordAlt();
    m_menuDown->addWordAlt();
}

void MenuWrapper::finishInit()
{
    m_menuAcross->finishinit();
    m_menuDown->finishinit();
}

void MenuWrapper::mark(const Word* wFirst, const Word* wSecond, const std::vector<const Word*>& finals)
{
    // Only bare pointers are kept, so the words must live until another call replaces them.
    m_selectedWord = wFirst;
    m_secondWord = wSecond;
    m_secondfinals = finals;

    const bool hasPortraitLists = m_port == Port::Landscape && m_sp.menuIpadP();
    // The portrait lists go first and set the marks on the shared rows; this instance then only
    // scrolls. They do not pass the call on, as their port is not `Landscape`.
    if (hasPortraitLists) {
        m_sp.menuIpadP()->mark(wFirst, wSecond, finals);
        m_sp.menuIpadP2()->mark(wFirst, wSecond, finals);
    }
    markColumns(hasPortraitLists);
}

void MenuWrapper::markColumns(bool onlyscroll)
{
    // A null selection falls to the Across side. For a selected Down clue, the Down column gets
    // the blue band and the Across column the grey ones; the two null calls clear what a selection
    // in the other direction left.
    const bool isDown = m_selectedWord && !m_selectedWord->across();
    MenuColumn& own = isDown ? *m_menuDown : *m_menuAcross;
    MenuColumn& crossing = isDown ? *m_menuAcross : *m_menuDown;
    own.markRed(m_selectedWord, onlyscroll);
    crossing.markRed(nullptr, onlyscroll);
    own.markLight(nullptr, onlyscroll);
    crossing.markLight(m_secondWord, onlyscroll, m_secondfinals);
}

void MenuWrapper::done(const Word& word)
{
    (word.across() ? m_menuAcross : m_menuDown)->markDone(&word);
}

void MenuWrapper::demark()
{
    m_menuAcross->demark();
    m_menuDown->demark();
}

void MenuWrapper::addedMe()
{
    // Both orientations are on the stage at all times; the hidden one must not empty the lists of the other.
    const bool isMadeForPortrait = m_port != Port::Landscape;
    if (ScreenMetrics::isHD && isMadeForPortrait != m_sp.isPortraitInGame())
        return;
    m_menuAcross->takeRows();
    m_menuDown->takeRows();
}

void MenuWrapper::disposeAll(bool lean)
{
    // The subscription and the tab go first, so that taking the columns down triggers neither of
    // them.
    m_arrival.reset();
    m_myTab = nullptr;
    m_menuAcross->disposeAll(lean);
    m_menuDown->disposeAll(lean);
    removeFromParent();
}

} // namespace dozu
