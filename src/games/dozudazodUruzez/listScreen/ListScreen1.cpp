/*
 * Holds one scroll list for each mode and shows the one of the present mode between the top and
 * bottom bars, on HD screens with a second column beside it. setStatus is the way between modes:
 * it records the mode, swaps the lists, rebuilds the new one from its model and refreshes the
 * bars. The resort methods sort the model before they rebuild, whereas the reinit methods for the
 * grouped lists take its order as it is. The mode and the shown provider are class-wide state,
 * which the bars read through static methods.
 */
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/backend/BackendEvent.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/AlphabetColumn.h"
#include "games/dozudazodUruzez/listScreen/LeisteBottom.h"
#include "games/dozudazodUruzez/listScreen/LeisteTop.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementProviders.h"
#include "games/dozudazodUruzez/listScreen/elements/ListElementPuzzles.h"
#include "games/dozudazodUruzez/listScreen/elements/info/ListElementInfoScreen.h"
#include "games/dozudazodUruzez/listScreen/elements/info/help/ListElementHelpScreen.h"
#include "games/dozudazodUruzez/listScreen/elements/options/ListElementOptions.h"
#include "games/dozudazodUruzez/listScreen/elements/providerprofile/ListElementProviderProfile.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/codec/Escape.h"
#include "platform/events/Lifetime.h"
#include "scroller/ScrollBox.h"

#include <cmath>

namespace dozu {
namespace {

using enum ListScreenMode;

constexpr double listWidth = 676;
/// The lists begin this far above the lower edge of the top bar's picture.
constexpr double topBarOverlap = 32;
// The bottom bar is pushed this far beyond the lower edge of the screen.
constexpr double bottomBarOverhang = 4;
constexpr int columnSlots = 25;

struct Shown {
    ListScreenMode mode = Puzzles;
    std::shared_ptr<PuzzleProvider> provider;
};

ClassWide<Shown> shown;

bool isInGame()
{
    return DozudazodUruzez::status() == DozudazodUruzez::Status::InGame;
}

// These modes are visited in passing: setStatus does not remember them as the previous mode, and
// the column beside them stays that of the mode they were opened from.
bool isAside(ListScreenMode mode)
{
    return mode == Options || mode == Help;
}

template <typename Slot>
std::shared_ptr<ScrollBox> makeList(DozudazodUruzez& controller, const QRectF& place, int slotCount)
{
    auto list = std::make_shared<ScrollBox>(
        controller, ListSetup{.makeSlot = [&controller] { return std::make_shared<Slot>(controller); },
                              .slotCount = slotCount,
                              .window = place.size()});
    list->setPosition(place.topLeft());
    return list;
}

// Unlike makeList, it passes true to each slot and sets a text for the case without elements.
template <typename Slot>
std::shared_ptr<ScrollBox> makeColumn(DozudazodUruzez& controller, const QRectF& place, const QString& emptyTextKey)
{
    auto column = std::make_shared<ScrollBox>(
        controller, ListSetup{.makeSlot = [&controller] { return std::make_shared<Slot>(controller, true); },
                              .slotCount = columnSlots,
                              .window = place.size(),
                              .isBasic = true,
                              .noElementsText = TextHandler::text(emptyTextKey)});
    column->setPosition(place.topLeft());
    return column;
}

} // namespace

ListScreen1::ListScreen1(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_topLeiste(std::make_shared<LeisteTop>(controller, *this))
    , m_bottomLeiste(std::make_shared<LeisteBottom>(controller, *this))
{
    // The bars must exist by now, because the area of the lists is worked out from their heights.
    const QSizeF screen = ScreenMetrics::portraitSize();
    m_bottomLeiste->setY(screen.height() - m_bottomLeiste->height() + bottomBarOverhang);
    // A top bar picture 120 high gives 88. Whole numbers keep the edge of the lists on a full
    // unit.
    const double top = std::round(m_topLeiste->height() - topBarOverlap);
    const QRectF area(0, top, screen.width(), std::ceil(m_bottomLeiste->y() + LeisteBottom::shadowHeight - top));
    createLists(area);

    // The order of adding is the order of drawing: the surface lies at the back, and the bars come
    // last so that they cover the edges of the lists.
    add<Quad>(screen.width(), screen.height(), palette::surface);
    m_shownLists = add<Sprite>();
    m_alphabetColum = add<AlphabetColumn>(area.height());
    m_alphabetColum->setPosition(area.right() - AlphabetColumn::columnWidth, area.top());
    addChild(m_topLeiste);
    addChild(m_bottomLeiste);

    m_subscriptions += m_alphabetColum->chosen.listen(
        [this](const LetterIndexEntry& entry) { repositionScrolling(entry.position, entry.tabletPosition); });
    m_subscriptions += onAddedToStage([this] {
        // A game that was started from the details has made progress since.
        if (myStatus() == Info)
            rebuildDetails({});
        refresh();
    });
    // Rebuilds without sorting and from the top. The puzzle list is filled whatever the mode is.
    showLists();
    reinit(false);
}

void ListScreen1::createLists(const QRectF& area)
{
    // The list sits at the right with a width of 676 at most. An area 1024 wide puts its left edge
    // at 348; one 640 wide gives a negative difference, which becomes 0, and the list takes the
    // full width.
    const QRectF place = area.adjusted(std::max(0.0, area.width() - listWidth), 0, 0, 0);
    m_lists = {{Puzzles, makeList<ListElementPuzzles>(m_controller, place, 30)},
               {Info, makeList<ListElementInfoScreen>(m_controller, place, 30)},
               {Help, makeList<ListElementHelpScreen>(m_controller, place, 20)},
               {Options, makeList<ListElementOptions>(m_controller, place, 20)},
               {Providers, makeList<ListElementProviders>(m_controller, place, 30)},
               {ProviderProfile, makeList<ListElementProviderProfile>(m_controller, place, 15)}};
    if (ScreenMetrics::isHD) {
        // Spans from the left edge of the area to that of the list, so 0 to 348 in an area 1024
        // wide.
        const QRectF beside(area.topLeft(), place.bottomLeft());
        m_puzzleColumn = makeColumn<ListElementPuzzles>(m_controller, beside, "noPuzzles");
        m_providerColumn = makeColumn<ListElementProviders>(m_controller, beside, "noImages");
    }
}

ListScreenMode ListScreen1::myStatus()
{
    return shown->mode;
}

std::shared_ptr<PuzzleProvider> ListScreen1::shownProviderProfile()
{
    return shown->provider;
}

void ListScreen1::setShownProviderProfile(std::shared_ptr<PuzzleProvider> provider)
{
    shown->provider = std::move(provider);
}

// A given provider is stored even if the mode stays the same, but the call then ends without a
// rebuild.
void ListScreen1::setStatus(ListScreenMode mode, std::shared_ptr<PuzzleProvider> provider)
{
    if (mode == ProviderProfile && provider)
        setShownProviderProfile(std::move(provider));
    if (mode == myStatus())
        return;
    // Going from Providers to Options and on to Help keeps Providers here, so columnBeside still
    // finds the right column.
    if (!isAside(myStatus()))
        m_preStatus = myStatus();
    // Must precede showLists and the rebuild, which both read myStatus().
    shown->mode = mode;
    showLists();
    // During a game, Puzzles leads back into the game, so neither the list nor the bars are
    // brought up to date here.
    if (mode == Puzzles && isInGame()) {
        m_controller.returnIntoGame();
        return;
    }
    rebuildShownList();
    refresh();
}

// Gives null when the screen is not HD, since the columns are not made then; callers have to
// check. Options opened from a profile yields the provider column.
std::shared_ptr<ScrollBox> ListScreen1::columnBeside(ListScreenMode mode) const
{
    const ListScreenMode subject = isAside(mode) ? m_preStatus : mode;
    return subject == Providers || subject == ProviderProfile ? m_providerColumn : m_puzzleColumn;
}

void ListScreen1::showLists()
{
    // Hidden until rebuildGrouped finds an index for the new mode; the lists without groups never
    // show it.
    m_alphabetColum->setVisible(false);
    m_shownLists->removeChildren();
    m_shownLists->addChild(m_lists.at(myStatus()));
    if (const auto column = columnBeside(myStatus()))
        m_shownLists->addChild(column);
}

void ListScreen1::rebuildShownList()
{
    switch (myStatus()) {
    case Puzzles:
        return resort();
    case Providers:
        return resortProviders();
    case ProviderProfile:
        return setupProfile();
    case Options:
        return setupOptions();
    case Info:
        return setupInfo();
    case Help:
        return setupHelp();
    }
}

void ListScreen1::resort(bool maintainScroll, bool negall)
{
    m_controller.puzzleHandler().resort();
    rebuildGrouped(Puzzles, m_controller.puzzleHandler(), {maintainScroll, negall});
}

void ListScreen1::reinit(bool maintainScroll)
{
    rebuildGrouped(Puzzles, m_controller.puzzleHandler(), {maintainScroll});
}

// In a profile the arguments are not used: the scroll position is kept and `negall` is set. In
// modes other than the two provider modes nothing happens, so the list is sorted when it is next
// opened.
void ListScreen1::resortProviders(bool maintainScroll, bool negall)
{
    if (myStatus() == ProviderProfile) {
        setupProfile(true, true);
    } else if (myStatus() == Providers) {
        m_controller.puzzleProvider().resort(m_bottomLeiste->leistePrincipal().presentLanguage());
        rebuildGrouped(Providers, m_controller.puzzleProvider(), {maintainScroll, negall});
    }
}

void ListScreen1::reinitProviders(bool maintainScroll)
{
    if (myStatus() == ProviderProfile)
        setupProfile(maintainScroll);
    else
        rebuildGrouped(Providers, m_controller.puzzleProvider(), {maintainScroll});
}

void ListScreen1::reinitCollabse()
{
    if (myStatus() == Puzzles)
        resort(true);
    else if (myStatus() == Providers)
        resortProviders(true);
}

// May be called for a list that is not shown. The alphabet column belongs to the visible list, so
// it is left alone then.
void ListScreen1::rebuildGrouped(ListScreenMode mode, const GroupedList& model, const Rebuild& rebuild)
{
    ScrollBox& list = listBox(mode);
    if (mode == myStatus()) {
        const auto& index = model.alphabetLeiste();
        m_alphabetColum->setVisible(index.has_value());
        // Without an index the column gets an empty one and no letters of the previous list
        // remain.
        m_alphabetColum->refresh(index.value_or(LetterIndex()));
        // Keeps the rows clear of the letters. It starts from the full width of the list each
        // time, so repeated calls do not shrink the rows further.
        list.setSlotWidth(list.width() - (index ? AlphabetColumn::columnWidth : 0));
    }
    list.reinit(model.rowsActList(), rebuild);
    if (const auto column = columnBeside(mode))
        column->reinit(model.rowsActList2(), rebuild);
    refresh();
}

void ListScreen1::setupProfile(bool maintainScroll, bool negall)
{
    m_controller.puzzleProvider().resortProfile();
    listBox(ProviderProfile).reinit(m_controller.puzzleProvider().profileLength(), {maintainScroll, negall});
    refresh();
}

void ListScreen1::setupOptions()
{
    m_controller.optionsDialog().resortProfile();
    listBox(Options).reinit(m_controller.optionsDialog().rowsActList());
}

void ListScreen1::setupHelp()
{
    listBox(Help).reinit(m_controller.optionsDialog().rowsActListHelp());
}

void ListScreen1::setupInfo()
{
    // The state of the running game is saved before the details are built from the puzzle handler.
    if (isInGame())
        m_controller.puzzleHandler().savePresentPuzzleState();
    rebuildDetails({});
    loadComments();
}

// Answers the arrival of comments, which may come after the user has left the details; hence the
// check of the mode. It must not call loadComments, or each answer would start another request.
void ListScreen1::reinitInfo2()
{
    if (myStatus() == Info)
        rebuildDetails({.maintainScroll = true, .allowNeg = true, .noInvalidate = true});
}

void ListScreen1::reinitInfo(bool maintainScroll)
{
    loadComments();
    rebuildDetails({.maintainScroll = maintainScroll, .allowNeg = true});
    refresh();
}

// Takes the rows as they are, without resortInfolist and without a look at the mode.
void ListScreen1::reinitInfoWithoutInvalidate()
{
    listBox(Info).reinit(m_controller.puzzleHandler().rowsActInfo(),
                         {.maintainScroll = true, .allowNeg = true, .noInvalidate = true});
}

void ListScreen1::rebuildDetails(const Rebuild& rebuild)
{
    m_controller.puzzleHandler().resortInfolist(ListElementBasic::chosenInfoPuzzle());
    listBox(Info).reinit(m_controller.puzzleHandler().rowsActInfo(), rebuild);
}

// The event name contains the puzzle's id, so only comments of the chosen puzzle lead to a
// rebuild. Listening starts before the request, so that an early answer is not missed.
void ListScreen1::loadComments()
{
    const auto puzzle = ListElementBasic::chosenInfoPuzzle();
    BackendHandler& backend = m_controller.backendHandler();
    m_comments = backend.listen(BackendEvent::commentsUpdated + numberText(puzzle->id()), [this] { reinitInfo2(); });
    backend.loadComments(*puzzle);
}

void ListScreen1::refresh()
{
    m_bottomLeiste->refresh();
    m_topLeiste->refresh();
}

void ListScreen1::updateOptions()
{
    listBox(Options).updateAllElements(RowUpdate::Light);
    refresh();
}

void ListScreen1::startCaseeProviders()
{
    updateRows(Providers);
}

// Marks are cleared both on entering and on leaving the marking, so no old mark carries over into
// the next round. A repeated value returns early and keeps the present marks.
void ListScreen1::setBulkDelete(bool marking)
{
    if (std::exchange(m_bulkDelete, marking) == marking)
        return;
    m_controller.puzzleHandler().unmarkDeleteAllPuzzles();
    updateRows(Puzzles);
}

// Updates the rows in place, without sorting or a new row count, in the list and in the column
// beside it.
void ListScreen1::updateRows(ListScreenMode mode)
{
    listBox(mode).updateAllElements(RowUpdate::Light);
    if (const auto column = columnBeside(mode))
        column->updateAllElements(RowUpdate::Light);
    refresh();
}

// Passes on the numbers only; the bar itself appears and disappears through
// LeisteBottomPrincipal::followDownload.
void ListScreen1::showDownloadProgress(int total, int done)
{
    m_bottomLeiste->leistePrincipal().progressBar().setStat(total, done);
}

void ListScreen1::scrollNormal(const ListItem& puzzle)
{
    listBox(Puzzles).scrollTo(puzzle);
}

void ListScreen1::scrollNormalProvider(const ListItem& provider)
{
    listBox(Providers).scrollTo(provider);
}

// Does nothing without the column, so callers need not ask whether the screen is HD.
void ListScreen1::scrollIPAD(const ListItem& puzzle)
{
    if (m_puzzleColumn)
        m_puzzleColumn->scrollTo(puzzle);
}

void ListScreen1::scrollIPADProviders(const ListItem& provider)
{
    if (m_providerColumn)
        m_providerColumn->scrollTo(provider);
}

void ListScreen1::repositionScrolling(int elementNo, int ipadElement)
{
    listBox(myStatus()).resScrollTo(elementNo);
    // A negative `ipadElement` means there is no target in the column, which then keeps its
    // position.
    if (const auto column = columnBeside(myStatus()); column && ipadElement >= 0)
        column->resScrollTo(ipadElement);
}

} // namespace dozu
